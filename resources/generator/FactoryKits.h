#pragma once

#include "FactoryRecipes.h"

// Adds the factory kits to the catalogue.
void addFactoryKits (FactoryCatalogue& c);
