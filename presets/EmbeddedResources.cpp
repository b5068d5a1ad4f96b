/*
 * Exposes the generated resource tables under this namespace, checks their size at compile time
 * and screens out empty names before lookup.
 */
#include "presets/EmbeddedResources.h"

#include <ThwomperResourceData.h>

static_assert (EmbeddedResources::count == ThwomperResourceData::namedResourceListSize,
               "the resources folder must hold exactly the table's files");

namespace EmbeddedResources
{
const char* const* const resourceNames = ThwomperResourceData::namedResourceList;
const char* const* const fileNames = ThwomperResourceData::originalFilenames;

const char* getByName (const char* resourceName, int& size)
{
    // Set first, so every early return leaves size 0.
    size = 0;

    if (resourceName == nullptr || *resourceName == 0)
        return nullptr;

    return ThwomperResourceData::getNamedResource (resourceName, size);
}
} // namespace EmbeddedResources
