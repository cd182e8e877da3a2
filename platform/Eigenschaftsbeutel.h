#pragma once
// A property bag: the settings a host keeps for one control, as key = value lines. A control
// reads each setting with its default and writes it back with its default, which is not stored. Keys are exact
// unless the bag is made to match them without regard to letter case. Lines the bag does not
// understand and keys no control asks for are kept and written back as they stand.
//
// File form: UTF-8, one "key = value" per line. A value with outer blanks, a line break or a
// leading quote is written between quotes with \\, \", \n and \r; any other value stands as it
// is, backslashes of paths included.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <QHash>
#include <vector>

namespace Plattform {

class Eigenschaftsbeutel {
public:
    enum class Schlüssel { Genau, OhneGroß };

    explicit Eigenschaftsbeutel(Schlüssel vergleich = Schlüssel::Genau) : vergleich_(vergleich) {}

    // The value under the key in the type of the default: a number default reads the text as a
    // number (locale rules, a point also accepted), a truth default reads truth words or
    // numbers; a text that does not convert, or a missing key, gives the default.
    QVariant lesen(const QString& schlüssel, const QVariant& standard) const;
    // Stores the value as text under the key; a value equal to the default is not stored and
    // removes an older value of the key, unless that value does not convert to the default's
    // type (reading it gives the default too): such a text stays as it was written.
    void schreiben(const QString& schlüssel, const QVariant& wert, const QVariant& standard = QVariant());
    bool enthält(const QString& schlüssel) const;
    // The stored text under the key; empty when absent.
    QString text(const QString& schlüssel) const;

    // The lines of the bag, and a bag from lines (the key comparison of this bag).
    QStringList zeilen() const;
    void ausZeilen(const QStringList& zeilen);
    // File round trip; a German error text, empty on success.
    QString laden(const QString& pfad);
    QString speichern(const QString& pfad) const;

private:
    struct Eintrag {
        QString schlüssel; // empty for a line the bag keeps verbatim
        QString wert;
        QString roh;
    };
    QString index(const QString& schlüssel) const;
    int finde(const QString& schlüssel) const;

    Schlüssel vergleich_;
    std::vector<Eintrag> einträge_;
    // Key (upper case when matching without case) -> first entry with it.
    QHash<QString, int> position_;
};

} // namespace Plattform
