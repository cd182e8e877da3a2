// Saving a configuration: the sections in their order, the grouped blocks, the backup and the
// replacement of the old file by a completely written new one.
#include "stores/mDefinitionen.h"
#include "workbench/mKonfiguration.h"
#include "workbench/mKonfigurationFormat.h"

#include "platform/Textdatei.h"
#include "platform/Zahlen.h"

#include <QHash>

namespace Applikation::mKonfiguration {

namespace {

QString teileText(const QVariantList& werte)
{
    QStringList texte;
    for (const QVariant& wert : werte)
        texte.append(wertText(wert));
    return texte.join(QLatin1Char(';'));
}

void elementeSchreiben(const KonfigurationsZiel& ziel, ZeilenSchreiber& s, bool standard,
                       bool& ok)
{
    static constexpr const char* kanten[] = {"Oben", "Unten", "Links", "Rechts"};
    const int von = standard ? 1 : ziel.anzahlStandard() + 1;
    const int bis = standard ? ziel.anzahlStandard() : ziel.anzahlElemente();
    for (int n = von; ok && n <= bis; ++n) {
        const ElementSicht e = ziel.element(n);
        s.KonfigurationsZeileSchreiben(QString());
        // A record without its element gives back the lines it was read with, its record line
        // first, exactly as they stood; it has no box or variants of its own.
        if (!e.steuerelement && !e.bewahrteZeilen.isEmpty()) {
            for (const QString& zeile : e.bewahrteZeilen)
                s.ZeileUnverändertSchreiben(zeile);
            continue;
        }
        s.KonfigurationsZeileSchreiben(standard ? QLatin1Char('{') + e.art + QLatin1Char('}')
                         : QLatin1Char('[') + e.art + QLatin1Char(']'));
        // Kept lines read outside a layout variant come before the first variant line; those of
        // a variant after everything else, each group behind its variant line, so that no line
        // of the element's own falls into a variant that only a kept line named.
        const qsizetype ersteVariante = [&e] {
            for (qsizetype i = 0; i < e.bewahrteZeilen.size(); ++i)
                if (e.bewahrteZeilen[i].startsWith(QLatin1Char('#')))
                    return i;
            return e.bewahrteZeilen.size();
        }();
        for (qsizetype i = 0; i < ersteVariante; ++i)
            s.ZeileUnverändertSchreiben(e.bewahrteZeilen[i]);
        const QList<VarianteSicht> varianten = ziel.varianten(e.name);
        for (const VarianteSicht& v : varianten) {
            s.KonfigurationsZeileSchreiben(QLatin1Char('#') + v.name);
            if (standard) {
                s.KonfigurationsZeileSchreiben(QStringLiteral("Sichtbar"), QVariant::fromValue(v.sichtbar));
            } else {
                const double werte[] = {v.oben, v.unten, v.links, v.rechts};
                for (int k = 0; k < 4; ++k)
                    s.KonfigurationsZeileSchreiben(QLatin1String(kanten[k]), werte[k]);
            }
        }
        if (!standard && varianten.isEmpty()) {
            const double werte[] = {e.oben, e.unten, e.links, e.rechts};
            for (int k = 0; k < 4; ++k)
                s.KonfigurationsZeileSchreiben(QLatin1String(kanten[k]), werte[k]);
        }
        if (e.steuerelement)
            ok = ElementEinstellungenSchreiben(ziel, n, s);
        for (qsizetype i = ersteVariante; i < e.bewahrteZeilen.size(); ++i)
            s.ZeileUnverändertSchreiben(e.bewahrteZeilen[i]);
    }
}

// The kept lines of a record, as they stood.
void behalteneSchreiben(const KonfigurationsZiel& ziel, ZeilenSchreiber& s, Abschnitt abschnitt, int n)
{
    for (const QString& zeile : ziel.behalteneZeilen(abschnitt, n))
        s.ZeileUnverändertSchreiben(zeile);
}

// Writes a scene record's rows; wert(feld) gives one field.
template <typename Feld, typename Wert>
void szenenZeilenSchreiben(ZeilenSchreiber& s, std::span<const SzenenSchlüssel> tabelle,
                           Wert wert)
{
    for (const SzenenSchlüssel& zeile : tabelle) {
        QVariantList werte;
        for (int i = 0; i < zeile.anzahl; ++i)
            werte.append(wert(static_cast<Feld>(zeile.erstesFeld + i)));
        s.KonfigurationsZeileSchreiben(QString::fromUtf8(zeile.schlüssel), teileText(werte));
    }
}

void szeneSchreiben(const KonfigurationsZiel& ziel, ZeilenSchreiber& s)
{
    for (int n = 1; n <= ziel.anzahlObjekte(); ++n) {
        s.KonfigurationsZeileSchreiben(QString());
        s.KonfigurationsZeileSchreiben(QStringLiteral("(Objekt)"));
        szenenZeilenSchreiben<ObjektFeld>(s, objektSchlüssel(), [&](ObjektFeld f) {
            const QVariant wert = ziel.objektWert(n, f);
            // The colour parts are 16-bit integers whatever type the object hands out.
            if (f >= ObjektFeld::FarbeRot)
                return QVariant(Plattform::CInt(wert.toDouble()));
            return wert;
        });
        for (const IndividuellerWert& w : ziel.individuelleWerte(n)) {
            const QVariantList werte{w.x, w.y, w.z, w.referenzObjekt, w.referenzModell,
                                     w.referenzGröße};
            s.KonfigurationsZeileSchreiben(QLatin1Char('<') + w.größe + QLatin1Char('>'), teileText(werte));
        }
        behalteneSchreiben(ziel, s, Abschnitt::Objekt, n);
    }
    for (int n = 1; n <= ziel.anzahlLichtquellen(); ++n) {
        s.KonfigurationsZeileSchreiben(QString());
        s.KonfigurationsZeileSchreiben(QStringLiteral("(Lichtquelle)"));
        szenenZeilenSchreiben<LichtFeld>(
            s, lichtSchlüssel(), [&](LichtFeld f) { return QVariant(ziel.lichtWert(n, f)); });
        behalteneSchreiben(ziel, s, Abschnitt::Lichtquelle, n);
    }
    for (int n = 1; n <= ziel.anzahlKameras(); ++n) {
        s.KonfigurationsZeileSchreiben(QString());
        s.KonfigurationsZeileSchreiben(QStringLiteral("(Kamera)"));
        szenenZeilenSchreiben<KameraFeld>(s, kameraSchlüssel(), [&](KameraFeld f) {
            const QVariant wert = ziel.kameraWert(n, f);
            const bool text = f == KameraFeld::PositionsModus ||
                              f == KameraFeld::RichtungsModus || f == KameraFeld::BezugsObjekt;
            return text ? QVariant(wert.toString()) : QVariant(wert.toDouble());
        });
        behalteneSchreiben(ziel, s, Abschnitt::Kamera, n);
    }
}

// Writes the lines of a store grouped by name: each name once, in the order of its first line,
// with all its lines in store order.
void blöckeSchreiben(ZeilenSchreiber& s, const QList<BlockZeile>& zeilen, QChar marke,
                     bool zeichnung)
{
    QHash<QString, int> nummer;
    QList<QList<int>> gruppen;
    for (int i = 0; i < zeilen.size(); ++i) {
        auto it = nummer.constFind(zeilen[i].name);
        if (it == nummer.constEnd()) {
            it = nummer.insert(zeilen[i].name, static_cast<int>(gruppen.size()));
            gruppen.append(QList<int>());
        }
        gruppen[*it].append(i);
    }
    for (const QList<int>& gruppe : gruppen) {
        s.KonfigurationsZeileSchreiben(QString());
        s.KonfigurationsZeileSchreiben(marke + zeilen[gruppe.first()].name + marke);
        for (const int i : gruppe) {
            const BlockZeile& z = zeilen[i];
            // A drawing keeps its comment lines as the whole line with the text "@".
            if (zeichnung && z.wert == QLatin1String("@") && z.schlüssel.startsWith(QLatin1Char('\'')))
                s.KonfigurationsZeileSchreiben(z.schlüssel);
            else
                s.KonfigurationsZeileSchreiben(z.schlüssel, z.wert);
        }
    }
}

} // namespace

bool KonfigurationsZeilen(const KonfigurationsZiel& ziel, QStringList& zeilen)
{
    ZeilenSchreiber s;
    const QString strich = QStringLiteral("'--------------------");
    s.KonfigurationsZeileSchreiben(strich);
    s.KonfigurationsZeileSchreiben(QStringLiteral("'KINEMORA"));
    s.KonfigurationsZeileSchreiben(strich);
    s.KonfigurationsZeileSchreiben(QString());
    s.KonfigurationsZeileSchreiben(QStringLiteral("'ALLGEMEIN"));
    s.KonfigurationsZeileSchreiben(QString());
    for (const AllgemeinerSchlüssel& zeile : allgemeineSchlüssel())
        s.KonfigurationsZeileSchreiben(QString::fromUtf8(zeile.schlüssel), ziel.allgemeinWert(zeile.feld));
    behalteneSchreiben(ziel, s, Abschnitt::Allgemein, 0);

    bool ok = true;
    s.KonfigurationsZeileSchreiben(QString());
    s.KonfigurationsZeileSchreiben(QStringLiteral("'ELEMENTE STANDARDBEREICH"));
    elementeSchreiben(ziel, s, true, ok);
    if (!ok)
        return false;
    s.KonfigurationsZeileSchreiben(QString());
    s.KonfigurationsZeileSchreiben(QStringLiteral("'ELEMENTE BENUTZERBEREICH"));
    elementeSchreiben(ziel, s, false, ok);
    if (!ok)
        return false;

    s.KonfigurationsZeileSchreiben(QString());
    s.KonfigurationsZeileSchreiben(QStringLiteral("'OBJEKTE"));
    szeneSchreiben(ziel, s);
    s.KonfigurationsZeileSchreiben(QString());
    s.KonfigurationsZeileSchreiben(QStringLiteral("'ZEICHNUNGEN"));
    blöckeSchreiben(s, ziel.zeichnungsZeilen(), QLatin1Char('|'), true);
    s.KonfigurationsZeileSchreiben(QString());
    s.KonfigurationsZeileSchreiben(QStringLiteral("'MODELLE"));
    blöckeSchreiben(s, ziel.modellZeilen(), QLatin1Char('*'), false);
    s.KonfigurationsZeileSchreiben(QString());
    s.KonfigurationsZeileSchreiben(QStringLiteral("'TABELLEN"));
    blöckeSchreiben(s, ziel.tabellenZeilen(), QLatin1Char('%'), false);
    zeilen = s.zeilen();
    return true;
}

bool KonfigurationsDateiSpeichern(KonfigurationsZiel& ziel)
{
    const QString titel = ziel.fensterTitel();
    ziel.beschriftungSetzen(titel + QStringLiteral(" (wird gespeichert)"));
    const QString pfad = KonfigurationsPfad();

    QStringList zeilen;
    bool ok = KonfigurationsZeilen(ziel, zeilen);
    QString grund;
    if (ok) {
        // The old file becomes the backup once the new one is completely written, so a failed
        // save leaves both as they were; a backup that cannot be made does not stop the save.
        grund = Plattform::Textdatei::schreibenMitSicherung(pfad, Plattform::Textdatei::zeilenBytes(zeilen),
                                                            pfad + QStringLiteral(".bak"));
        ok = grund.isEmpty();
    }
    ziel.beschriftungSetzen(titel);
    if (!ok)
        ziel.fehlerZeigen(SpeicherFehlerText(mDefinitionen::AktuelleDatei, grund));
    return ok;
}

QString SpeicherFehlerText(const QString& datei, const QString& grund)
{
    const QString text = QStringLiteral("Die Datei ") + datei + QStringLiteral(" konnte nicht gespeichert werden.");
    if (grund.isEmpty())
        return text;
    // The user learns why, and that another place is open to the same configuration.
    return text + u'\n' + grund + u'\n'
           + QStringLiteral("Mit \"Datei speichern unter...\" können Sie die Konfiguration in einem Ordner "
                            "speichern, in dem Sie schreiben dürfen.");
}

} // namespace Applikation::mKonfiguration
