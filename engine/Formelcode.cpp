/*
 * Stores a compiled formula as a table of elements with Spalten cells each, an order table of
 * steps with ReihenfolgeSpalten columns, and an end value. Each cell records its kind. Small
 * integers are kept per cell, one double and one text per element go to the first cell that needs
 * them, and every other value goes to a side list keyed by the flat index. Every write calls
 * neuerStand. ReihenfolgeFestlegen reads each element's operator code (column 2), status (column
 * 4) and depth (column 5) and derives the order of steps from them.
 */
#include "engine/Formelcode.h"

#include "platform/Zahlen.h"

namespace Applikation {

// The null marker is a QVariant that holds nullptr, which keeps it distinct from the invalid
// QVariant of an empty cell.
QVariant Nullwert()
{
    return QVariant::fromValue(nullptr);
}

bool istNullwert(const QVariant& zelle)
{
    return zelle.typeId() == QMetaType::Nullptr;
}

short Formelzelle::ganzeZahlGerundet(const QVariant& zelle)
{
    bool ok = false;
    const double wert = zelle.toDouble(&ok);
    // Non-numeric values, and values outside the 16-bit range, give 0.
    if (!ok || !Plattform::passtInInt16(wert))
        return 0;
    return static_cast<short>(Plattform::CInt(wert));
}

QVariant Formelcode::Codierung(int element, int spalte, bool* ok) const
{
    if (ok)
        *ok = true;
    // An element number of 0 or less gives empty with ok true; a number beyond the limit or a bad
    // column gives ok false; an element not yet stored gives empty with ok true.
    if (element <= 0)
        return {};
    if (element > MaxElemente || spalte < 1 || spalte > Spalten) {
        if (ok)
            *ok = false;
        return {};
    }
    if (static_cast<std::size_t>(element) > Codierung_.size())
        return {};
    const Element& e = Codierung_[static_cast<std::size_t>(element - 1)];
    const int c = spalte - 1;
    switch (e.art(c)) {
    case Leer: return {};
    case Null: return Nullwert();
    case Ganz: return QVariant(static_cast<int>(e.Ganz[c]));
    case Kommazahl: return QVariant(e.Komma);
    case Text: return QVariant(e.Text.text());
    default:
        // The side list is searched linearly for the flat index (element−1)·Spalten + column.
        if (Sonstige_)
            for (const auto& [index, wert] : *Sonstige_)
                if (index == (element - 1) * Spalten + c)
                    return wert;
        return {};
    }
}

void Formelcode::PlatzFür(int elemente)
{
    if (elemente > MaxElemente)
        elemente = MaxElemente;
    if (elemente > 0)
        Codierung_.reserve(static_cast<std::size_t>(elemente));
}

bool Formelcode::setCodierung(int element, int spalte, const QVariant& wert)
{
    if (element < 1 || element > MaxElemente || spalte < 1 || spalte > Spalten)
        return false;
    if (Codierung_.size() < static_cast<std::size_t>(element))
        Codierung_.resize(static_cast<std::size_t>(element));
    Element& e = Codierung_[static_cast<std::size_t>(element - 1)];
    const int c = spalte - 1;
    const int index = (element - 1) * Spalten + c;
    // The cell's old side entry and text are removed first; otherwise a stale side entry could be
    // found before the new one.
    if (e.art(c) == Sonstiges)
        std::erase_if(*Sonstige_, [index](const auto& eintrag) { return eintrag.first == index; });
    if (e.art(c) == Text)
        e.Text.clear();
    // Leaving the cell empty first frees the element's double or text if this cell held it.
    e.setArt(c, Leer);
    // Each kind the compiler writes has a compact form; any other value is kept aside.
    const int typ = wert.typeId();
    if (!wert.isValid()) {
        e.setArt(c, Leer);
    } else if (typ == QMetaType::Nullptr) {
        e.setArt(c, Null);
    } else if (typ == QMetaType::Int && wert.toInt() >= INT16_MIN && wert.toInt() <= INT16_MAX) {
        e.setArt(c, Ganz);
        e.Ganz[c] = static_cast<std::int16_t>(wert.toInt());
    } else if (typ == QMetaType::Double && !e.hat(Kommazahl)) {
        e.setArt(c, Kommazahl);
        e.Komma = wert.toDouble();
    } else if (typ == QMetaType::QString && !e.hat(Text)) {
        e.setArt(c, Text);
        e.Text = wert.toString();
    } else {
        e.setArt(c, Sonstiges);
        if (!Sonstige_)
            Sonstige_ = std::make_unique<std::vector<std::pair<int, QVariant>>>();
        Sonstige_->emplace_back(index, wert);
    }
    neuerStand();
    return true;
}

short Formelcode::Reihenfolge(int schritt, int spalte, bool* ok) const
{
    if (ok)
        *ok = true;
    // The same ok rules apply as in Codierung.
    if (schritt <= 0)
        return 0;
    if (schritt > MaxElemente || spalte < 1 || spalte > ReihenfolgeSpalten) {
        if (ok)
            *ok = false;
        return 0;
    }
    if (static_cast<std::size_t>(schritt) > Reihenfolge_.size())
        return 0;
    return Reihenfolge_[static_cast<std::size_t>(schritt - 1)][static_cast<std::size_t>(spalte - 1)];
}

bool Formelcode::setReihenfolge(int schritt, int spalte, short wert)
{
    if (schritt < 1 || schritt > MaxElemente || spalte < 1 || spalte > ReihenfolgeSpalten)
        return false;
    if (static_cast<std::size_t>(schritt) > Reihenfolge_.size())
        Reihenfolge_.resize(static_cast<std::size_t>(schritt));
    Reihenfolge_[static_cast<std::size_t>(schritt - 1)][static_cast<std::size_t>(spalte - 1)] = wert;
    neuerStand();
    return true;
}

QString Formelcode::Endwert() const
{
    return QString::number(Endwert_);
}

bool Formelcode::setEndwert(const QString& text)
{
    bool ok = false;
    const double wert = Plattform::CDbl(text, &ok);
    // A text that is not numeric or lies outside the 16-bit range is refused, and the end value
    // stays unchanged.
    if (!ok || !Plattform::passtInInt16(wert))
        return false;
    Endwert_ = static_cast<short>(Plattform::CInt(wert));
    neuerStand();
    return true;
}

bool Formelcode::gleichCodiert(const Formelcode& b) const
{
    // The side lists are compared only when both codes have one; having one on only one side
    // already counts as unequal.
    if (AnzahlElemente != b.AnzahlElemente || AnzahlOperationen != b.AnzahlOperationen || Endwert_ != b.Endwert_
        || Codierung_ != b.Codierung_ || Reihenfolge_ != b.Reihenfolge_ || !Sonstige_ != !b.Sonstige_)
        return false;
    return !Sonstige_ || *Sonstige_ == *b.Sonstige_;
}

void Formelcode::übernehmen(const Formelcode& quelle)
{
    AnzahlElemente = quelle.AnzahlElemente;
    AnzahlOperationen = quelle.AnzahlOperationen;
    Codierung_ = quelle.Codierung_;
    // The side list is copied into its own vector, so the two codes do not share it.
    Sonstige_ = quelle.Sonstige_ ? std::make_unique<std::vector<std::pair<int, QVariant>>>(*quelle.Sonstige_) : nullptr;
    Reihenfolge_ = quelle.Reihenfolge_;
    Endwert_ = quelle.Endwert_;
    neuerStand();
}

namespace {

// Classes of operator codes, searched in this order: functions first, sums last.
bool inKlasse(int klasse, int code)
{
    switch (klasse) {
    case 0: return code >= 9 && code <= 12;
    case 1: return code == 13 || code == 14;
    case 2: return (code >= 6 && code <= 8) || code == 15;
    case 3: return code >= 3 && code <= 5;
    default: return code == 1 || code == 2;
    }
}

} // namespace

void Formelcode::ReihenfolgeFestlegen()
{
    neuerStand();
    // Working arrays, indices 0..101.
    short elementStatus[MaxElemente + 2] = {};
    short elementTiefe[MaxElemente + 2] = {};
    // Elements from 1 to n are used, with n clamped between 0 and MaxElemente.
    const int n = AnzahlElemente < 0 ? 0 : (AnzahlElemente > MaxElemente ? MaxElemente : AnzahlElemente);
    int ops = 0;
    int tiefe = 0;
    for (int i = 1; i <= n; ++i) {
        short status = Formelzelle::ganzeZahlGerundet(Codierung(i, 4));
        // Status 1 is treated as 2; only status 3 counts as an operator step.
        if (status == 1)
            status = 2;
        elementStatus[i] = status;
        if (status == 3)
            ++ops;
        elementTiefe[i] = Formelzelle::ganzeZahlGerundet(Codierung(i, 5));
        if (elementTiefe[i] > tiefe)
            tiefe = elementTiefe[i];
    }
    // With no operator, the end value is element 1 and the order table is left untouched.
    if (ops == 0) {
        Endwert_ = 1;
        AnzahlOperationen = 0;
        return;
    }

    if (Reihenfolge_.size() < static_cast<std::size_t>(ops))
        Reihenfolge_.resize(static_cast<std::size_t>(ops));
    int schritte = 0;
    // Each round takes the first status-3 element at the current depth from the earliest class
    // that has one. When a depth has no operator left, its status-4 elements drop to 0 and the
    // depth falls by one.
    while (schritte < ops && tiefe >= 0) {
        int gefunden = 0;
        for (int klasse = 0; klasse < 5 && gefunden == 0; ++klasse) {
            for (int i = 1; i <= n; ++i) {
                if (elementStatus[i] == 3 && elementTiefe[i] == tiefe
                    && inKlasse(klasse, Formelzelle::ganzeZahlGerundet(Codierung(i, 2)))) {
                    gefunden = i;
                    break;
                }
            }
        }
        if (gefunden == 0) {
            for (int i = 1; i <= n; ++i)
                if (elementTiefe[i] == tiefe && elementStatus[i] == 4)
                    elementStatus[i] = 0;
            --tiefe;
            continue;
        }
        // The neighbours are the nearest elements whose status is not 0; links 0 and rechts n+1
        // mean there is none.
        int links = 0;
        for (int i = gefunden - 1; i >= 1; --i)
            if (elementStatus[i] != 0) {
                links = i;
                break;
            }
        int rechts = n + 1;
        for (int i = gefunden + 1; i <= n; ++i)
            if (elementStatus[i] != 0) {
                rechts = i;
                break;
            }
        // Each step row holds the operator, its left neighbour and its right neighbour.
        Reihenfolge_[static_cast<std::size_t>(schritte)][0] = static_cast<short>(gefunden);
        Reihenfolge_[static_cast<std::size_t>(schritte)][1] = static_cast<short>(links);
        Reihenfolge_[static_cast<std::size_t>(schritte)][2] = static_cast<short>(rechts);
        ++schritte;
        // The operator becomes an operand, the right neighbour is consumed, and the left one is
        // consumed only with status 2. For example, with elements 1 a, 2 +, 3 b at one depth, step
        // 1 is (2, 1, 3), and afterwards only element 2 remains.
        elementStatus[gefunden] = 2;
        if (links > 0 && elementStatus[links] == 2)
            elementStatus[links] = 0;
        if (rechts <= n)
            elementStatus[rechts] = 0;
    }
    // The end value is the operator element of the last step, or 0 if the depths ran out before
    // all steps were found.
    Endwert_ = tiefe >= 0 ? Reihenfolge_[static_cast<std::size_t>(ops - 1)][0] : 0;
    AnzahlOperationen = static_cast<short>(ops);
}

} // namespace Applikation
