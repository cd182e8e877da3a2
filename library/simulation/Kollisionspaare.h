#pragma once
// Finding the scene objects that may touch, without looking at every pair: the objects are swept
// along the wider axis of the scene by their reach, and only objects whose reaches overlap are
// candidates for the touch test. The candidates of one object are found when they are asked for,
// so that the test of a crowd on one spot never holds all its pairs at once; those that pass the
// touch test are the pairs of the plain test of all pairs a < b, in its order. Objects with a
// value that is no finite number are candidates of all others.
#include <cstddef>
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

// The objects of one moment, sorted by their reaches. Its lists are kept between uses, so that a
// step allocates nothing once they have grown.
class Suche {
public:
    // Sorts the objects; kandidaten() answers for them until the next call.
    void vorbereiten(const std::vector<Körper>& körper);
    // Ascending, the b > a (indices into the objects) that may touch a: every b with
    // berühren(körper[a], körper[b]) is among them. Fastest when asked for a in rising order, as
    // the collision test does.
    void kandidaten(int a, std::vector<int>& liste);

private:
    void baumBauen();
    void sammeln(int a, int knoten, int von, int bis, int ende, std::vector<int>& liste) const;

    std::vector<int> reihe_;     // the objects with a reach, by the start of their reach
    std::vector<double> anfänge_; // the starts of their reaches, in that order
    std::vector<int> rang_;      // each object's place in reihe_, or -1
    std::vector<int> besondere_; // the objects without a reach, ascending
    std::vector<double> von_, bis_;
    // The furthest end of the reaches below each node of a binary tree over reihe_ (leaves from
    // blätter_ on), so that the objects that reach an object are found without looking at those
    // that do not. Objects numbered below the last one asked for are taken out: they are no
    // later partner of anyone asked for after it.
    std::vector<double> weiteste_;
    int blätter_ = 1;
    int herausgenommen_ = 0; // the objects 0 to herausgenommen_ - 1 are out of the tree
};

} // namespace Quindel::Kollisionspaare
