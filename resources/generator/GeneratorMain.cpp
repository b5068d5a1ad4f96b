// Writes the 48 embedded files (factory presets and the default skin) into the
// folder given on the command line, normally resources/:
//     thwomper_factory_generator <output folder>

#include "DefaultSkin.h"
#include "FactoryRecipes.h"
#include "FactoryWriter.h"
#include "PrivateHome.h"
#include "presets/PresetFiles.h"

#include <iostream>
#include <stdexcept>

namespace
{
// Turns a failed write into an exception, so generate stops at the first file it cannot write and
// main reports that with exit code 1.
void writeXml (const juce::XmlElement& xml, const juce::File& file)
{
    if (! PresetFiles::write (xml, file))
        throw std::runtime_error ("cannot write " + file.getFullPathName().toStdString());
}

void generate (const juce::File& outputFolder)
{
    const auto& catalogue = factoryCatalogue();
    FactoryWriter writer (catalogue);

    // Kits are written first, then sound presets, each under its recipe's fileName inside the
    // output folder.
    for (const auto& kit : catalogue.kits)
        writeXml (*writer.kitXml (kit), outputFolder.getChildFile (kit.fileName));

    for (const auto& sound : catalogue.sounds)
        writeXml (*writer.soundXml (sound), outputFolder.getChildFile (sound.fileName));

    const auto skin = defaultSkinText();

    // The skin is written as raw UTF-8 bytes and replaces any existing file.
    if (! outputFolder.getChildFile ("ThwomperSkin.json").replaceWithData (skin.toRawUTF8(), skin.getNumBytesAsUTF8()))
        throw std::runtime_error ("cannot write the skin");
}
} // namespace

int main (int argc, char* argv[])
{
    // The exit code is 2 for wrong usage, 1 for a failed generation and 0 on success.
    if (argc != 2)
    {
        std::cerr << "usage: thwomper_factory_generator <output folder>\n";
        return 2;
    }

    // A relative argument is resolved against the current working directory; an absolute path
    // stands as given.
    const auto outputFolder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);

    try
    {
        // The private home must exist before generate builds the processor inside FactoryWriter.
        // It is removed when the try block ends, including when generate throws.
        const PrivateHome home;
        generate (outputFolder);
        return 0;
    }
    catch (const std::exception& e)
    {
        std::cerr << "thwomper_factory_generator: " << e.what() << "\n";
        return 1;
    }
}
