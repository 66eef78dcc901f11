#pragma once

namespace orvane {

/// Adds the editor's scene, and puts the test-device check and the debug menu on the home and board scenes.
void RegisterTools();

}  // namespace orvane
