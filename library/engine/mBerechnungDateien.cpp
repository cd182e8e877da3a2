// File helpers of the library: existence, lists of names matching a pattern, chapter lists.
#include "library/engine/mBerechnung.h"

#include "platform/Texte.h"
#include "platform/Textdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace Quindel::mBerechnung {

namespace {

// Holds the folder set by setBibliotheksordner. An empty text means none is set, so setting an
// empty text brings back the program's folder.
QString& ordnerEinstellung()
{
    static QString ordner;
    return ordner;
}

// Wildcard match of a whole name, letter case ignored. A "*" that fails to extend is retried
// from the last star only, so the match takes time linear in the name per star at most.
bool passt(QStringView name, QStringView muster)
{
    // For example, "abc.txt" against "*.TXT": the star is recorded with rückkehr 0, and a mismatch
    // on '.' restarts one character later each time until n is 3. From there ".txt" matches
    // case-insensitively and m reaches the pattern's end.
    qsizetype n = 0;
    qsizetype m = 0;
    qsizetype stern = -1;
    qsizetype rückkehr = 0;
    const auto gleich = [](QChar a, QChar b) { return a.toCaseFolded() == b.toCaseFolded(); };
    while (n < name.size()) {
        if (m < muster.size() && (muster[m] == QLatin1Char('?') || (muster[m] != QLatin1Char('*') && gleich(muster[m], name[n])))) {
            ++n;
            ++m;
        } else if (m < muster.size() && muster[m] == QLatin1Char('*')) {
            stern = m++;
            rückkehr = n;
        } else if (stern >= 0) {
            m = stern + 1;
            n = ++rückkehr;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "abc" fits "abc*", and an empty name fits only a
    // pattern made of stars (or an empty one).
    while (m < muster.size() && muster[m] == QLatin1Char('*'))
        ++m;
    return m == muster.size();
}

// The items of one line: cut at commas; leading blanks skipped; a quoted item runs to its
// closing quote and loses both quotes.
template <typename Fn>
void elementeDerZeile(const QString& zeile, Fn&& nimm)
{
    qsizetype i = 0;
    const qsizetype länge = zeile.size();
    // The loop runs while i is at most the length. An empty line therefore yields one empty item,
    // and "a," yields "a" and then an empty item.
    do {
        while (i < länge && zeile[i] == QLatin1Char(' '))
            ++i;
        if (i < länge && zeile[i] == QLatin1Char('"')) {
            const qsizetype ende = zeile.indexOf(QLatin1Char('"'), i + 1);
            // An unclosed quote runs to the line's end. After a closing quote, any text before the
            // next comma is dropped.
            const qsizetype schluss = ende < 0 ? länge : ende;
            nimm(QStringView(zeile).mid(i + 1, schluss - i - 1));
            const qsizetype komma = zeile.indexOf(QLatin1Char(','), schluss);
            // Setting i past the length (länge + 1) ends the loop when no comma follows.
            i = komma < 0 ? länge + 1 : komma + 1;
        } else {
            const qsizetype komma = zeile.indexOf(QLatin1Char(','), i);
            const qsizetype schluss = komma < 0 ? länge : komma;
            nimm(QStringView(zeile).mid(i, schluss - i));
            i = schluss + 1;
        }
    } while (i <= länge);
}

} // namespace

QString Bibliotheksordner()
{
    const QString& ordner = ordnerEinstellung();
    return ordner.isEmpty() ? QCoreApplication::applicationDirPath() : ordner;
}

void setBibliotheksordner(const QString& ordner)
{
    ordnerEinstellung() = ordner;
}

bool DateiVorhanden(const QString& pfad)
{
    if (pfad.isEmpty())
        return false;
    const QFileInfo info(Plattform::pfadNormal(pfad));
    return info.exists() && !info.isDir();
}

QString DateiListe(const QString& Ordner, const QString& Muster, short MitOrdnern, short MitDateien)
{
    // Returns empty unless at least one of the two flags is exactly -1.
    if (MitOrdnern != -1 && MitDateien != -1)
        return {};
    // The two are joined as they are, so Ordner must end with its separator. For example, "C:/x/"
    // with "*.tab" splits at the last '/' into folder "C:/x/" and pattern "*.tab". Without any
    // '/', the current folder "." is searched.
    const QString gesamt = Plattform::pfadNormal(Ordner + Muster);
    const qsizetype schnitt = gesamt.lastIndexOf(QLatin1Char('/'));
    const QString ordner = schnitt < 0 ? QStringLiteral(".") : gesamt.left(schnitt + 1);
    const QString muster = gesamt.mid(schnitt + 1);
    // A path ending in '/' leaves no pattern, and the result is empty.
    if (muster.isEmpty())
        return {};
    const QDir dir(ordner);
    if (!dir.exists())
        return {};
    QStringList namen;
    const QFileInfoList einträge =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& e : einträge) {
        const bool nehmen = e.isDir() ? MitOrdnern == -1 : MitDateien == -1;
        if (nehmen && passt(e.fileName(), muster))
            namen.append(e.fileName());
    }
    Plattform::sortiereBinär(namen);
    return namen.join(QLatin1Char(';'));
}

QString KapitelListe(const QString& Ordner, const QString& DateiName)
{
    static const QString leer = QStringLiteral("<Leer>");
    const QString pfad = Ordner + QLatin1Char('/') + DateiName;
    if (!DateiVorhanden(pfad))
        return leer;
    QStringList zeilen;
    Plattform::Textdatei::lesen(pfad, zeilen);
    // Whole entries are compared, so a chapter whose name is part of an earlier one is listed.
    QStringList liste{leer};
    // Seeding the set with "<Leer>" keeps a chapter of that name from appearing twice.
    QSet<QString> bekannt{leer};
    for (const QString& zeile : zeilen) {
        elementeDerZeile(zeile, [&](QStringView element) {
            if (!element.startsWith(QLatin1Char('[')))
                return;
            qsizetype ende = 1;
            // For example, "[Kurve 1/alt]" gives "Kurve 1", and "[abc" without a close gives
            // "abc". "[ ]" trims to empty and is skipped.
            while (ende < element.size() && element[ende] != QLatin1Char(']') && element[ende] != QLatin1Char('/'))
                ++ende;
            const QString name = element.mid(1, ende - 1).trimmed().toString();
            if (name.isEmpty() || bekannt.contains(name))
                return;
            bekannt.insert(name);
            liste.append(name);
        });
    }
    return liste.join(QLatin1Char(';'));
}

std::optional<QStringList> KapitelZeilen(const QString& pfad, const QString& kapitel)
{
    QStringList zeilen;
    // Any non-empty result from lesen counts as a failure to read.
    if (!DateiVorhanden(pfad) || !Plattform::Textdatei::lesen(pfad, zeilen).isEmpty())
        return std::nullopt;
    const QString kopf = QLatin1Char('[') + kapitel + QLatin1Char(']');
    QStringList daten;
    bool an = false;
    for (QString& z : zeilen) {
        // The header must match the whole line, so "[Daten] " with a trailing blank does not open
        // chapter Daten. The header line itself is then dropped by the '[' test below.
        if (z == kopf)
            an = true;
        else if (z.startsWith(QLatin1Char('[')))
            an = false;
        if (!an || z.isEmpty() || z.startsWith(QLatin1Char('\'')) || z.startsWith(QLatin1Char('[')))
            continue;
        // A line such as "1,5 2,0" is kept as "1.5 2.0".
        z.replace(QLatin1Char(','), QLatin1Char('.'));
        daten.append(std::move(z));
    }
    return daten;
}

QString Speicherhinweis(const QString& grund, bool imOrdner)
{
    // An empty reason is returned unchanged, so no hint is added.
    if (grund.isEmpty())
        return grund;
    // The component reads its files from its folder: a folder of its own is a copy of that one.
    return grund + u' '
           + (imOrdner ? QStringLiteral("Kopieren Sie den Ordner der Komponente an einen Ort, an dem Sie schreiben "
                                        "dürfen, und tragen Sie ihn in den Eigenschaften unter \"Name des "
                                        "Verzeichnisses\" ein.")
                       : QStringLiteral("Wählen Sie beim Speichern einen Ordner, in dem Sie schreiben dürfen."));
}

} // namespace Quindel::mBerechnung
