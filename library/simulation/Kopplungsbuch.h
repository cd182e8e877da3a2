#pragma once
// The couplings of the scene objects while one collision test runs that no handler watches.
// Coupling two objects makes both their groups one group with a new number and gives every
// member the group's mass and speed; in a crowd that merges one object at a time, writing every
// member each time costs the square of the crowd. The book keeps each group as a tree instead,
// with the number and the values at its root: a merge joins two roots. The test reads and
// changes the couplings through the book, and each object takes its coupling and values at the
// end of the test, or earlier when they are read.
#include <vector>

namespace Quindel {

class Kopplungsbuch {
public:
    struct Werte {
        double masse = 0.0;
        double tempo[3] = {0.0, 0.0, 0.0};
    };

    // Starts with the couplings of the objects (indices from 0): the objects with the same
    // positive number form one group. False, and no book, when a number is above anzahl (one set
    // by hand): a new group could get that number, and the group's values must not reach the
    // objects that had it before.
    bool beginnen(const std::vector<short>& kopplungen, short anzahl);
    short kopplung(int i)
    {
        // Most objects hang right below their group's root.
        const int k = knoten_[static_cast<std::size_t>(i)];
        const int e = eltern_[static_cast<std::size_t>(k)];
        if (eltern_[static_cast<std::size_t>(e)] == e)
            return nummer_[static_cast<std::size_t>(e)];
        return nummer_[static_cast<std::size_t>(wurzel(k))];
    }
    // i and j (couplings 0 or above) and their groups become group n with the values w.
    void koppeln(int i, int j, short n, const Werte& w);
    // i leaves its group with the coupling k (0 or below) and takes no group's values from then on.
    void lösen(int i, short k);
    // The values of i's group, when the group was made in this test; else none.
    const Werte* werte(int i);

private:
    int wurzel(int knoten);
    int neuerKnoten(short nummer);

    std::vector<int> knoten_; // per object: its node
    std::vector<int> eltern_; // per node: the node above, or itself at a root
    std::vector<int> größe_;  // per root: the nodes of its tree
    std::vector<short> nummer_; // per root: the group's coupling
    std::vector<int> wurzelDerNummer_;
    std::vector<unsigned> nummerGesehen_; // the test in which a number's root was noted
    std::vector<Werte> werte_;            // by group number
    std::vector<unsigned> nummerGemacht_; // by group number: the test that made the group
    unsigned lauf_ = 0;
};

} // namespace Quindel
