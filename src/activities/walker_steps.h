#pragma once
// Sending a walking companion: its Destination set and, for one that stood
// still, its walker and navigation agent switched on.
namespace hs {
class Object;
}

// Gives the walker on `character` a new destination.
void SendWalker(const hs::Object& character, hs::Object& destination);
// Gives it the destination and switches its walker and agent on.
void StartWalker(const hs::Object& character, hs::Object& destination);
// Switches its walker and agent off: the character stands where it is.
void StopWalker(const hs::Object& character);
