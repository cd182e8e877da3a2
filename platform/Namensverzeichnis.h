#pragma once
// The names of a store of lines tagged by name (models, drawings), counted beside the store, so
// that asking whether a name is in use, and finding a free one, does not walk every line: a file
// of thousands of blocks of one name opens in linear time. The store stays a plain vector; lines
// appended to it are counted on the next question, and a store that shrank is counted anew, so
// every removal must go through vergessen() or shorten the vector.
#include <QHash>
#include <QString>

#include <climits>
#include <cstddef>

namespace Plattform {

class Namensverzeichnis {
public:
    // Counts the lines appended since the last call; name(line) gives a line's name.
    template <typename Folge, typename Name>
    void abgleichen(const Folge& folge, Name name)
    {
        if (folge.size() < erfasst)
            vergessen();
        for (; erfasst < folge.size(); ++erfasst)
            ++zeilen[name(folge[erfasst])];
    }

    // After lines were removed or renamed: everything is counted anew on the next question.
    void vergessen();

    bool enthält(const QString& name) const { return zeilen.contains(name); }

    // Grundwort followed by the smallest n = 1, 2, ... up to bis that names no line; empty when
    // there is none. Between removals, the numbers found taken stay taken, so a later search
    // for the same Grundwort starts where this one ended.
    QString freierName(const QString& Grundwort, long long bis = LLONG_MAX);

private:
    QHash<QString, int> zeilen;
    std::size_t erfasst = 0;
    QHash<QString, long long> vergeben;
};

} // namespace Plattform
