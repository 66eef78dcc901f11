#pragma once

namespace orvane {

/// `amount` divided among `parts`; a share of nothing counts as nothing.
constexpr float ShareOrZero(float amount, float parts) { return parts == 0 ? 0 : amount / parts; }

}  // namespace orvane
