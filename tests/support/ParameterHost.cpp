/*
 * Builds the parameter tree named "Parameters" from the processor's own layout, with no undo
 * manager.
 */
#include "tests/support/ParameterHost.h"
#include "processor/ThwomperV2AudioProcessor.h"

namespace testsupport
{
ParameterHost::ParameterHost()
    : parameters (*this, nullptr, "Parameters", ThwomperV2AudioProcessor::createParameterLayout())
{
}
} // namespace testsupport
