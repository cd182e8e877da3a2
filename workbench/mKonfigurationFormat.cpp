#include "workbench/mKonfigurationFormat.h"

#include "platform/Texte.h"
#include "platform/Zahlen.h"

#include <cmath>

namespace Applikation::mKonfiguration {

ZeilenArt zeilenArt(const QString& zeile)
{
    if (zeile.isEmpty())
        return ZeilenArt::Leer;
    switch (zeile.at(0).unicode()) {
    case '\'': return ZeilenArt::Kommentar;
    case '#': return ZeilenArt::Variante;
    case '[': return ZeilenArt::Benutzerelement;
    case '{': return ZeilenArt::Standardelement;
    case '(': return ZeilenArt::Szene;
    case '*': return ZeilenArt::Modell;
    case '|': return ZeilenArt::Zeichnung;
    case '%': return ZeilenArt::Tabelle;
    default: return ZeilenArt::Schlüssel;
    }
}

bool istEintragsZeile(ZeilenArt art)
{
    switch (art) {
    case ZeilenArt::Benutzerelement:
    case ZeilenArt::Standardelement:
    case ZeilenArt::Szene:
    case ZeilenArt::Modell:
    case ZeilenArt::Zeichnung:
    case ZeilenArt::Tabelle:
        return true;
    default:
        return false;
    }
}

std::optional<QString> eintragsName(const QString& zeile)
{
    if (zeile.size() < 2)
        return std::nullopt;
    return zeile.mid(1, zeile.size() - 2);
}

std::optional<SchlüsselWert> schlüsselZeile(const QString& zeile)
{
    const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
    if (gleich < 0)
        return std::nullopt;
    return SchlüsselWert{zeile.left(gleich).trimmed(), zeile.mid(gleich + 1).trimmed()};
}

QStringList teile(const QString& wert)
{
    QStringList liste = wert.split(QLatin1Char(';'));
    for (QString& teil : liste)
        teil = teil.trimmed();
    return liste;
}

std::optional<double> alsZahl(const QString& text, bool* zuGroß, Ganzzahltyp typ)
{
    bool ok = false;
    bool überlauf = false;
    const double wert = Plattform::CDbl(text, &ok, &überlauf);
    if (ok && typ == Ganzzahltyp::Int16 && !Plattform::passtInInt16(wert)) {
        ok = false;
        überlauf = true;
    }
    if (überlauf && zuGroß)
        *zuGroß = true;
    if (!ok)
        return std::nullopt;
    return wert;
}

std::optional<short> alsGanzzahl(const QString& text, bool* zuGroß)
{
    const QString t = text.trimmed();
    if (const std::optional<bool> wahr = Plattform::Wahrheitswort(t))
        return short(*wahr ? -1 : 0);
    const std::optional<double> zahl = alsZahl(t, zuGroß, Ganzzahltyp::Int16);
    if (!zahl)
        return std::nullopt;
    return static_cast<short>(Plattform::CInt(*zahl));
}

QString wertText(const QVariant& wert)
{
    QString text;
    switch (wert.typeId()) {
    case QMetaType::Bool:
        text = wert.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        text = Plattform::CStr(wert.toDouble());
        break;
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UShort:
    case QMetaType::UInt:
        text = QString::number(wert.toLongLong());
        break;
    default:
        text = wert.toString();
        break;
    }
    return text.trimmed();
}

namespace {
// A line break inside a key or value would start a line of its own in the file and be read as
// a record or key line; it is written as a blank.
QString einzeilig(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}
} // namespace

void ZeilenSchreiber::KonfigurationsZeileSchreiben(const QString& text)
{
    m_zeilen.append(einzeilig(text.trimmed()));
}

void ZeilenSchreiber::KonfigurationsZeileSchreiben(const QString& schlüssel, const QVariant& wert)
{
    // A line's kind is its first character, but a key is read without its outer blanks: a key
    // that begins with a record, comment or variant mark (read from " *x = 1") keeps one blank
    // in front, or the next reading would take it for a record and lose it.
    const QString s = einzeilig(schlüssel.trimmed());
    const QLatin1String vorn(zeilenArt(s) == ZeilenArt::Schlüssel || s.isEmpty() ? "" : " ");
    m_zeilen.append(vorn + s + QLatin1String(" = ") + einzeilig(wertText(wert)));
}

void ZeilenSchreiber::ZeileUnverändertSchreiben(const QString& zeile)
{
    m_zeilen.append(einzeilig(zeile));
}

std::span<const AllgemeinerSchlüssel> allgemeineSchlüssel()
{
    static constexpr AllgemeinerSchlüssel tabelle[] = {
        {Allgemein::Rand, "Rand", Form::Zahl},
        {Allgemein::Abstand, "Abstand", Form::Zahl},
        {Allgemein::Leistenhöhe, "Leistenhöhe", Form::Zahl},
        {Allgemein::Leistenbreite, "Leistenbreite", Form::Zahl},
        {Allgemein::Farbschema, "Farbschema", Form::Ganzzahl},
        {Allgemein::Schriftart, "Schriftart", Form::Text},
        {Allgemein::Schriftgröße, "Schriftgröße", Form::Ganzzahl},
        {Allgemein::Zeitfaktor, "Zeitfaktor", Form::Zahl},
        {Allgemein::Iterationsintervall, "Iterationsintervall", Form::Zahl},
        {Allgemein::Iterationsverfahren, "Iterationsverfahren", Form::Text},
        {Allgemein::Iterationsmodus, "Iterationsmodus", Form::Text},
        {Allgemein::Bearbeitungsstatus, "Bearbeitungsstatus", Form::Ganzzahl},
        {Allgemein::ZuordnungenAutomatisch, "ZuordnungenAutomatisch", Form::Ganzzahl},
        {Allgemein::AktuelleVariante, "AktuelleVariante", Form::Text},
    };
    return tabelle;
}

std::span<const SzenenSchlüssel> objektSchlüssel()
{
    using F = ObjektFeld;
    static constexpr SzenenSchlüssel tabelle[] = {
        {"ObjektName", {"Objektname", "Name", "Bezeichnung", nullptr}, int(F::Name), 1},
        {"ModellName", {"Modellname", "Modell", nullptr, nullptr}, int(F::Modell), 1},
        {"ZeichnungsName", {"Zeichnungsname", "Zeichnung", nullptr, nullptr}, int(F::Zeichnung), 1},
        {"GrößePosition", {"Position", "GrößeOrt", "Ort", nullptr}, int(F::GrößePosition), 1},
        {"GrößeRichtung", {"Richtung", "Ausrichtung", nullptr, nullptr}, int(F::GrößeRichtung), 1},
        {"GrößeDrehwinkel", {"GrößeDrehWinkel", "DrehWinkel", "Drehwinkel", nullptr},
         int(F::GrößeDrehwinkel), 1},
        {"GrößeAusdehnung", {"Ausdehnung", nullptr, nullptr, nullptr}, int(F::GrößeAusdehnung), 1},
        {"Farbe", {nullptr, nullptr, nullptr, nullptr}, int(F::FarbeRot), 3},
    };
    return tabelle;
}

std::span<const SzenenSchlüssel> lichtSchlüssel()
{
    using F = LichtFeld;
    static constexpr SzenenSchlüssel tabelle[] = {
        {"Position", {"Ort", nullptr, nullptr, nullptr}, int(F::PositionX), 3},
        {"Richtung", {nullptr, nullptr, nullptr, nullptr}, int(F::RichtungX), 3},
        {"Abstrahlwinkel", {"AbstrahlWinkel", "Winkel", nullptr, nullptr}, int(F::Abstrahlwinkel), 1},
        {"Helligkeit", {nullptr, nullptr, nullptr, nullptr}, int(F::Helligkeit), 1},
        {"Farbe", {nullptr, nullptr, nullptr, nullptr}, int(F::FarbeRot), 3},
    };
    return tabelle;
}

std::span<const SzenenSchlüssel> kameraSchlüssel()
{
    using F = KameraFeld;
    static constexpr SzenenSchlüssel tabelle[] = {
        {"PositionsModus", {"Positionsmodus", nullptr, nullptr, nullptr}, int(F::PositionsModus), 1},
        {"Position", {nullptr, nullptr, nullptr, nullptr}, int(F::PositionX), 3},
        {"RichtungsModus", {"Richtungsmodus", nullptr, nullptr, nullptr}, int(F::RichtungsModus), 1},
        {"Richtung", {nullptr, nullptr, nullptr, nullptr}, int(F::RichtungX), 3},
        {"BezugsObjekt", {"Bezugsobjekt", "Bezug", nullptr, nullptr}, int(F::BezugsObjekt), 1},
        {"DrehWinkel", {"Drehwinkel", nullptr, nullptr, nullptr}, int(F::DrehWinkel), 1},
        {"Zoom", {"Vergößerung", nullptr, nullptr, nullptr}, int(F::Zoom), 1},
    };
    return tabelle;
}

const SzenenSchlüssel* szenenSchlüsselSuchen(std::span<const SzenenSchlüssel> tabelle,
                                             const QString& schlüssel)
{
    for (const SzenenSchlüssel& zeile : tabelle) {
        if (QAnyStringView::equal(schlüssel, QUtf8StringView(zeile.schlüssel)))
            return &zeile;
        for (const char* auch : zeile.auch) {
            if (!auch)
                break;
            if (QAnyStringView::equal(schlüssel, QUtf8StringView(auch)))
                return &zeile;
        }
    }
    return nullptr;
}

DateiNamen dateiNamen(const QString& pfad)
{
    const QString normal = Plattform::pfadNormal(pfad);
    const qsizetype strich = normal.lastIndexOf(QLatin1Char('/'));
    DateiNamen namen;
    namen.ordner = strich < 0 ? QString() : normal.left(strich);
    const QString datei = normal.mid(strich + 1);
    const qsizetype punkt = datei.lastIndexOf(QLatin1Char('.'));
    namen.komponentenName = punkt < 0 ? datei : datei.left(punkt);
    namen.datei = namen.komponentenName + QStringLiteral(".kmr");
    return namen;
}

} // namespace Applikation::mKonfiguration
