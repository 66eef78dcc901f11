#pragma once

namespace orvane {

class Node;

void BuildLoadingLayer(Node& root);
/// Reads the cover's pictures with the next frame, so that the first change of scene finds them ready.
void ReadLoadingLayerAhead();

}  // namespace orvane
