#pragma once

#include "PresetRenderer.h"
#include "resources/generator/FactoryRecipes.h"

// A one-bar groove in the style of a genre, for listening to a kit in context.
// Unknown genres get the all-round groove.
std::vector<PresetRenderer::Note> grooveFor (const juce::String& genre);

// The recipe a factory kit's key was made from; null for any other key.
const KitRecipe* kitRecipeOf (const juce::String& key);

// How a kit's groove (its genre's bar at its tempo, with the tails) comes out.
struct GrooveMeasurement
{
    float peak = 0.0f;
    double loudnessLufs = -200.0;
};

// The kit must be loaded in the renderer.
juce::AudioBuffer<float> renderGroove (PresetRenderer& renderer, const KitRecipe& kit);
GrooveMeasurement measureGroove (const juce::AudioBuffer<float>& groove);
