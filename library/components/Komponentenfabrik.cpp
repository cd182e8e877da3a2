/*
 * Maps a class name to a factory that builds that component from a child kit, and lists the known
 * names in table order. `erzeugen` strips a leading "Quindel." and then compares exactly.
 */
#include "library/components/Komponentenfabrik.h"

#include "library/components/Anhalteweg.h"
#include "library/components/Getriebe.h"
#include "library/components/Kurvenfahrt.h"
#include "library/components/Punktmassen.h"
#include "library/components/Stossdaempfer.h"

namespace Quindel::Komponentenfabrik {

namespace {

using Fabrik = std::unique_ptr<Komponente> (*)(Kinderbausatz&);

struct Klasse {
    const char* name;
    Fabrik fabrik;
};

// Names are compared exactly after UTF-8 decoding, so "Stossdaempfer" does not find the
// "Stoßdämpfer" entry.
const Klasse tabelle[] = {
    {"Kurvenfahrt", [](Kinderbausatz& b) -> std::unique_ptr<Komponente> { return std::make_unique<Kurvenfahrt>(b); }},
    {"Stoßdämpfer", [](Kinderbausatz& b) -> std::unique_ptr<Komponente> { return std::make_unique<Stoßdämpfer>(b); }},
    {"Anhalteweg", [](Kinderbausatz& b) -> std::unique_ptr<Komponente> { return std::make_unique<Anhalteweg>(b); }},
    {"Punktmassen", [](Kinderbausatz& b) -> std::unique_ptr<Komponente> { return std::make_unique<Punktmassen>(b); }},
    {"Getriebe", [](Kinderbausatz& b) -> std::unique_ptr<Komponente> { return std::make_unique<Getriebe>(b); }},
};

} // namespace

std::unique_ptr<Komponente> erzeugen(const QString& klasse, Kinderbausatz& bausatz)
{
    QString name = klasse;
    // "Quindel.Getriebe" becomes "Getriebe": 8 is the length of the prefix.
    if (name.startsWith(QLatin1String("Quindel.")))
        name = name.mid(8);
    for (const Klasse& k : tabelle)
        if (name == QString::fromUtf8(k.name))
            return k.fabrik(bausatz);
    // An unknown name gives `nullptr`, not a refusal, so callers must check the result.
    return nullptr;
}

QStringList klassen()
{
    QStringList l;
    for (const Klasse& k : tabelle)
        l.append(QString::fromUtf8(k.name));
    return l;
}

} // namespace Quindel::Komponentenfabrik
