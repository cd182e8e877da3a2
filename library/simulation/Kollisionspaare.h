#pragma once
// Finding the scene objects that touch, without testing every pair: the objects are swept along
// the wider axis of the scene by their reach, and only pairs whose reaches overlap are put to the
// touch test. The result is the same list, in the same order, as the plain test of all pairs
// a < b; objects with a value that is no finite number are tested against all others.
#include <cstddef>
#include <utility>
#include <vector>

namespace Quindel::Kollisionspaare {

// One object as the collision test sees it: its "Position" and its "Ausdehnung".
struct Körper {
    double x = 0.0, y = 0.0, z = 0.0;
    double ax = 0.0, ay = 0.0, az = 0.0;
};

// The touch test of object a with object b (a numbered before b): their distance in the x-y
// plane against the mean of their four extents in x and y, in the order the view has always
// added them.
bool berühren(const Körper& a, const Körper& b);

// Working lists kept between calls, so that a step allocates nothing once they have grown.
struct Puffer {
    std::vector<int> reihe;
    std::vector<int> besondere;
    std::vector<unsigned char> istBesonders;
    std::vector<double> von, bis;
};

// Every pair (a, b), a < b (indices into körper), for which berühren(körper[a], körper[b]) holds,
// sorted by a, then b.
void finden(const std::vector<Körper>& körper, std::vector<std::pair<int, int>>& paare, Puffer& puffer);

} // namespace Quindel::Kollisionspaare
