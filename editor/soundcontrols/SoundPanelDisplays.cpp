// What the panel's timer and its controls keep up to date: which controls are
// shown, the waveform, envelope, filter and equaliser displays, the
// dispersion preview and its activity, the scope and the playheads.

#include "editor/soundcontrols/SoundControlsComponent.h"
#include "editor/soundcontrols/EnvelopePlayhead.h"

#include <cmath>

namespace
{
using soundcontrols::Shown;
} // namespace

// Rows shown always are never touched; every other row is visible only if it is an advanced row
// and showAdvanced is set, so any other shown kind stays hidden. The timer runs this at each tick.
void SoundControlsComponent::updateSectionVisibility()
{
    const auto& rows = soundcontrols::sliderRows();

    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].shown != Shown::always)
            setVisibleWithCaption (*sliders[i], rows[i].shown == Shown::advanced && showAdvanced);

    // The advanced button stays hidden at every pass, whatever showAdvanced is.
    advancedButton.setVisible (false);

    for (auto& grid : resonatorGrids)
        grid->setVisible (showAdvanced);

    dispersionPowerSwitch.setVisible (showAdvanced);
    resonatorPowerSwitch.setVisible (showAdvanced);
}

void SoundControlsComponent::updateWaveformDisplay()
{
    if (currentSound < 0)
        return;

    // The parameter value is rounded to a waveform number, e.g. 2.6 gives 3; only the sample
    // waveform number switches the display to the sound's latest sample outline.
    const int waveform = waveformNumber (parameterValue ("oscWaveform"));

    if (waveform == sampleWaveform)
        waveformDisplay->setSampleOutline (processor.sounds[(size_t) currentSound].getLatestSample());
    else
        waveformDisplay->setWaveformShape (waveform);
}

void SoundControlsComponent::refreshDisplays()
{
    // While setSound rebuilds the attachments (rebinding set), a half-bound sound is not read;
    // setSound calls this itself once its scope ends.
    if (currentSound < 0 || rebinding)
        return;

    // The oscillator envelope has no attack parameter: its attack is drawn as zero.
    oscEnvelopeDisplay->setEnvelope (0.0f, parameterValue ("oscDecay"), parameterValue ("oscShape"));
    noiseEnvelopeDisplay->setEnvelope (parameterValue ("noiseAttack"), parameterValue ("noiseDecay"), parameterValue ("noiseShape"));
    pitchEnvelopeDisplay->setEnvelope (parameterValue ("pitchEnvAttack"), parameterValue ("pitchEnvDecay"),
                                       parameterValue ("pitchEnvShape"));

    // The responses are rebuilt from the bound sound's cutoff, resonance and type, and handed to
    // the display as data and point count.
    const auto& filter = responses.filterResponse (parameterValue ("filterCutoff"), parameterValue ("filterRes"),
                                                   parameterValue ("filterType"));
    filterDisplay->setResponse (filter.data(), (int) filter.size());

    const auto& equaliser = responses.equaliserResponse (parameterValue ("eqFreq"), parameterValue ("eqGain"), parameterValue ("eqQ"));
    eqDisplay->setResponse (equaliser.data(), (int) equaliser.size());

    updateResonatorPreview();
}

void SoundControlsComponent::updateResonatorPreview()
{
    if (currentSound < 0)
        return;

    // The preview reads its sliders' current values, not the parameters, and repaints the activity
    // area only when update reports a change.
    ResonatorPreview::Inputs inputs {};

    for (size_t i = 0; i < inputs.size(); ++i)
        inputs[i] = (float) previewSliders[i]->getValue();

    if (resonatorPreview.update (inputs, processor.getSampleRate()))
        repaint (layout.dispersionActivityBounds);
}

void SoundControlsComponent::timerCallback()
{
    // These steps run with or without a bound sound; those that need one return early on their
    // own.
    showDroppedSamples();
    updateSectionVisibility();
    updateWaveformDisplay();
    updateResonatorPreview();

    for (auto& grid : resonatorGrids)
    {
        grid->setDimmed (resonatorPowerSwitch.getToggleState());
        grid->repaintIfChanged();
    }

    // The calls below index processor.sounds with currentSound and have no check of their own, so
    // this guard is their precondition.
    if (currentSound < 0)
        return;

    showModelValues();
    updateScopeAndPlayheads();
    updateDispersionActivity();
}

void SoundControlsComponent::updateScopeAndPlayheads()
{
    const auto& sound = processor.sounds[(size_t) currentSound];
    const auto picture = sound.getScopePicture();
    // CPU load and the active sound count are atomics read once per tick for the scope's text.
    oscilloscope->setContent (picture.data(), (int) picture.size(), processor.cpuLoad.load(), processor.activeSoundCount.load());

    oscEnvelopeDisplay->setPlayhead (envelopePlayheadPosition (sound.getEnvelopePosition (Sound::Envelope::amplitude)));
    noiseEnvelopeDisplay->setPlayhead (envelopePlayheadPosition (sound.getEnvelopePosition (Sound::Envelope::noise)));
    pitchEnvelopeDisplay->setPlayhead (envelopePlayheadPosition (sound.getEnvelopePosition (Sound::Envelope::pitch)));
}

void SoundControlsComponent::updateDispersionActivity()
{
    const bool bypassed = dispersionPowerSwitch.getToggleState();
    const float playTime = processor.sounds[(size_t) currentSound].playTime.load();
    // Activity rises with play time and saturates at 1: play time 0.25 gives 0.5, 0.5 or more
    // gives 1; a bypassed stage always shows 0.
    const float activity = bypassed ? 0.0f : juce::jlimit (0.0f, 1.0f, 2.0f * playTime);

    // The whole trace dims or brightens with the bypass.
    if (bypassed != dispersionDrawnBypassed)
    {
        dispersionDrawnBypassed = bypassed;
        dispersionActivity = activity;
        repaint (layout.dispersionActivityBounds);
        return;
    }

    // Otherwise only the highlight moves: the columns it leaves and those it reaches.
    if (std::abs (activity - dispersionActivity) > 0.0001f)
    {
        // The old highlight area is computed before dispersionActivity takes the new value, so the
        // union covers both where the highlight was and where it goes.
        repaint (dispersiondisplay::highlightArea (layout.dispersionActivityBounds, dispersionActivity)
                     .getUnion (dispersiondisplay::highlightArea (layout.dispersionActivityBounds, activity)));
        dispersionActivity = activity;
    }
}
