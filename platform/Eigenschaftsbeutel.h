#pragma once
// The settings a control keeps between sessions, by key: read with a default for a key the bag
// lacks, written with a default that is not stored. Kept as UTF-8 "key = value" lines.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace Plattform {

class Eigenschaftsbeutel {
public:
    // The value of a key (exact); the default when the bag has none.
    QString lesen(const QString& schlüssel, const QString& vorgabe = {}) const;
    // Stores a value under a key; a value equal to the default is not stored, and removes an
    // older value of the key.
    void schreiben(const QString& schlüssel, const QString& wert, const QString& vorgabe = {});
    bool enthält(const QString& schlüssel) const;

    // One "key = value" line per key, in the order of first writing, each ended by a line feed.
    QByteArray text() const;
    // Reads such lines (CR LF or LF); a line without " = " is skipped, a later key wins.
    static Eigenschaftsbeutel ausText(const QByteArray& utf8);

private:
    QList<QPair<QString, QString>> einträge_;
};

} // namespace Plattform
