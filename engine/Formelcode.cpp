#include "engine/Formelcode.h"

#include "platform/Zahlen.h"

namespace Applikation {

QVariant Nullwert()
{
    return QVariant::fromValue(nullptr);
}

bool istNullwert(const QVariant& zelle)
{
    return zelle.typeId() == QMetaType::Nullptr;
}

namespace {
const QVariant leereZelle;
}

const QVariant& Formelcode::Codierung(int element, int spalte, bool* ok) const
{
    if (ok)
        *ok = true;
    if (element <= 0)
        return leereZelle;
    if (element > MaxElemente || spalte < 1 || spalte > Spalten) {
        if (ok)
            *ok = false;
        return leereZelle;
    }
    if (!Codierung_)
        return leereZelle;
    return (*Codierung_)[static_cast<std::size_t>((element - 1) * Spalten + spalte - 1)];
}

bool Formelcode::setCodierung(int element, int spalte, const QVariant& wert)
{
    if (element < 1 || element > MaxElemente || spalte < 1 || spalte > Spalten)
        return false;
    if (!Codierung_)
        Codierung_ = std::make_unique<std::array<QVariant, MaxElemente * Spalten>>();
    (*Codierung_)[static_cast<std::size_t>((element - 1) * Spalten + spalte - 1)] = wert;
    neuerStand();
    return true;
}

short Formelcode::Reihenfolge(int schritt, int spalte, bool* ok) const
{
    if (ok)
        *ok = true;
    if (schritt <= 0)
        return 0;
    if (schritt > MaxElemente || spalte < 1 || spalte > ReihenfolgeSpalten) {
        if (ok)
            *ok = false;
        return 0;
    }
    return Reihenfolge_[schritt - 1][spalte - 1];
}

bool Formelcode::setReihenfolge(int schritt, int spalte, short wert)
{
    if (schritt < 1 || schritt > MaxElemente || spalte < 1 || spalte > ReihenfolgeSpalten)
        return false;
    Reihenfolge_[schritt - 1][spalte - 1] = wert;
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
    if (!ok || !Plattform::passtInInt16(wert))
        return false;
    Endwert_ = static_cast<short>(Plattform::CInt(wert));
    neuerStand();
    return true;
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

short alsKurz(const QVariant& zelle)
{
    bool ok = false;
    const double wert = zelle.toDouble(&ok);
    if (!ok || !Plattform::passtInInt16(wert))
        return 0;
    return static_cast<short>(Plattform::CInt(wert));
}

} // namespace

void Formelcode::ReihenfolgeFestlegen()
{
    neuerStand();
    const int n = AnzahlElemente < 0 ? 0 : (AnzahlElemente > MaxElemente ? MaxElemente : AnzahlElemente);
    int ops = 0;
    int tiefe = 0;
    for (int i = 1; i <= n; ++i) {
        short status = alsKurz(Codierung(i, 4));
        if (status == 1)
            status = 2;
        ElementStatus_[i] = status;
        if (status == 3)
            ++ops;
        ElementTiefe_[i] = alsKurz(Codierung(i, 5));
        if (ElementTiefe_[i] > tiefe)
            tiefe = ElementTiefe_[i];
    }
    if (ops == 0) {
        Endwert_ = 1;
        AnzahlOperationen = 0;
        return;
    }

    int schritte = 0;
    while (schritte < ops && tiefe >= 0) {
        int gefunden = 0;
        for (int klasse = 0; klasse < 5 && gefunden == 0; ++klasse) {
            for (int i = 1; i <= n; ++i) {
                if (ElementStatus_[i] == 3 && ElementTiefe_[i] == tiefe
                    && inKlasse(klasse, alsKurz(Codierung(i, 2)))) {
                    gefunden = i;
                    break;
                }
            }
        }
        if (gefunden == 0) {
            for (int i = 1; i <= n; ++i)
                if (ElementTiefe_[i] == tiefe && ElementStatus_[i] == 4)
                    ElementStatus_[i] = 0;
            --tiefe;
            continue;
        }
        int links = 0;
        for (int i = gefunden - 1; i >= 1; --i)
            if (ElementStatus_[i] != 0) {
                links = i;
                break;
            }
        int rechts = n + 1;
        for (int i = gefunden + 1; i <= n; ++i)
            if (ElementStatus_[i] != 0) {
                rechts = i;
                break;
            }
        Reihenfolge_[schritte][0] = static_cast<short>(gefunden);
        Reihenfolge_[schritte][1] = static_cast<short>(links);
        Reihenfolge_[schritte][2] = static_cast<short>(rechts);
        ++schritte;
        ElementStatus_[gefunden] = 2;
        if (links > 0 && ElementStatus_[links] == 2)
            ElementStatus_[links] = 0;
        if (rechts <= n)
            ElementStatus_[rechts] = 0;
    }
    Endwert_ = tiefe >= 0 ? Reihenfolge_[ops - 1][0] : 0;
    AnzahlOperationen = static_cast<short>(ops);
}

} // namespace Applikation
