#pragma once

namespace orvane {

class Node;

void BuildLoadingLayer(Node& root);

}  // namespace orvane
