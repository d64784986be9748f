// Finds the hardware volume controls that lie upstream of an endpoint.
#pragma once

#include "plugin/system/SingleControl.h"

#include <mmdeviceapi.h>

#include <memory>
#include <vector>

using ControlList = std::vector<std::unique_ptr<CSingleControl>>;

// Replaces the list by one control for each unbranched stretch of the signal path, from the endpoint's connector
// up to the software connectors; a part that several paths reach belongs to the first. False when the walk broke
// off; the controls found until then stay in the list.
bool CollectTopologyControls(IMMDevice& device, ControlList& controls);
