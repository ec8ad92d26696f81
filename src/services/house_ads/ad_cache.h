#pragma once

#include <optional>

#include "services/house_ads/ad_data.h"

namespace orbly {

// The last ad of each kind lies in the data folder as a record, an icon and a picture. Failures are logged.

std::optional<AdData> LoadAdFromLocal(AdType type);

/// Replaces each file atomically. An empty PNG removes the older picture of its slot.
void SaveAdToLocal(AdType type, const AdData& ad, const std::string& icon_png, const std::string& image_png);

}  // namespace orbly
