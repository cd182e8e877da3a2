// Input element: properties and their side effects, term list, value check, arrow steps,
// passing values on, and the element interface.
#include "elements/sEingabe.h"

#include "elements/Elementdienste.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"
#include "stores/mDefinitionen.h"

#include <QFontDatabase>
#include <array>
#include <cmath>

namespace Applikation {

namespace {
// The run timer needs a positive interval: the standard input of Iterationsintervall never
// goes below one millisecond.
constexpr double KleinstesIterationsintervall = 0.001;

// Numbers held as text are read for stepping and checking with "," taken as ".".
double zahlLesen(QString text) { return Plattform::Val(text.replace(u',', u'.')); }
} // namespace

// Both arrow buttons are created through sSchalter::erzeugen with this input's edition and colour
// source, and the check timer starts as a QtTaktgeber until setPrüfTimer replaces it.
// FarbenUndPfeile runs once more after BegriffeTeilen, which has just reset the term number to 0
// or 1.
sEingabe::sEingabe(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle)
    : QWidget(eltern), edition_(edition), farbQuelle_(farbQuelle),
      zurück_(sSchalter::erzeugen(edition, this, farbQuelle)), vor_(sSchalter::erzeugen(edition, this, farbQuelle)), prüfTimer_(std::make_unique<Plattform::QtTaktgeber>())
{
    setMouseTracking(true);
    // The library edition keeps its default font name and starts at size 8. The workbench takes
    // the program's font instead.
    if (edition_ == Edition::Bibliothek)
        schriftgröße_ = 8;
    else
        programmschriftNehmen();
    // The input is 2565 by 300 twips. The buttons below take its height, so this resize has to
    // come first.
    resize(Plattform::pixelAusTwips(2565), Plattform::pixelAusTwips(300));
    zurück_->setBeschriftung(QStringLiteral("<"));
    vor_->setBeschriftung(QStringLiteral(">"));
    // Each arrow button is 255 twips wide and spans the full height of the input.
    zurück_->resize(Plattform::pixelAusTwips(255), height());
    vor_->resize(Plattform::pixelAusTwips(255), height());
    // "<" steps backward and ">" steps forward, by number or through the term list (see Schritt).
    zurück_->Klick.verbinden([this] { Schritt(false); });
    vor_->Klick.verbinden([this] { Schritt(true); });
    prüfTimer_->Tick.verbinden([this] { prüfTick(); });
    FarbenUndPfeile();
    Anzeigen();
    BegriffeTeilen();
    FarbenUndPfeile();
    Anordnen();
}

// AktiveEingabe is shared by all inputs. It is cleared here only when it points at this one, so it
// never keeps pointing at a destroyed input.
sEingabe::~sEingabe()
{
    if (AktiveEingabe == this)
        AktiveEingabe = nullptr;
}

// A null clock is ignored. The old clock is stopped before it is replaced so that it cannot tick
// again. The new one is connected to prüfTick and started with 10 only if the old one was running.
void sEingabe::setPrüfTimer(std::unique_ptr<Plattform::Taktgeber> uhr)
{
    if (!uhr)
        return;
    const bool lief = prüfTimer_->läuft();
    prüfTimer_->anhalten();
    prüfTimer_ = std::move(uhr);
    prüfTimer_->Tick.verbinden([this] { prüfTick(); });
    if (lief)
        prüfTimer_->starten(10);
}

std::span<const Eigenschaft> sEingabe::eigeneEigenschaften() const
{
    using S = sEingabe;
    // AnzahlBegriffe has no setter and can only be read. BegriffsNummer is read as short and set
    // as int.
    static const std::array<Eigenschaft, 14> werkbank{
        zugriffEigenschaft("Nachkommastellen", &S::Nachkommastellen, &S::setNachkommastellen),
        zugriffEigenschaft("EingabeTyp", &S::EingabeTyp, &S::setEingabeTyp),
        zugriffEigenschaft("FarbeHintergrund", &S::FarbeHintergrund, &S::setFarbeHintergrund),
        zugriffEigenschaft("FarbeRahmen", &S::FarbeRahmen, &S::setFarbeRahmen),
        zugriffEigenschaft("Titel", &S::Titel, &S::setTitel),
        zugriffEigenschaft("Wert", &S::Wert, &S::setWert),
        zugriffEigenschaft("Minimum", &S::Minimum, &S::setMinimum),
        zugriffEigenschaft("Maximum", &S::Maximum, &S::setMaximum),
        zugriffEigenschaft("Einheit", &S::Einheit, &S::setEinheit),
        zugriffEigenschaft("Intervall", &S::Intervall, &S::setIntervall),
        zugriffEigenschaft("Multiplikator", &S::Multiplikator, &S::setMultiplikator),
        zugriffEigenschaft("BegriffsListe", &S::BegriffsListe, &S::setBegriffsListe),
        zugriffEigenschaft<S, short, int>("BegriffsNummer", &S::BegriffsNummer, &S::setBegriffsNummer),
        zugriffEigenschaft<S, int, int>("AnzahlBegriffe", &S::AnzahlBegriffe, nullptr),
    };
    // The library table is built once. It copies the 14 workbench entries into indices 0–13 and
    // adds its three font and tab settings at 14–16.
    static const std::array<Eigenschaft, 17> bibliothek = [] {
        std::array<Eigenschaft, 17> t;
        for (std::size_t i = 0; i < werkbank.size(); ++i)
            t[i] = werkbank[i];
        t[14] = zugriffEigenschaft("Schriftart", &S::Schriftart, &S::setSchriftart);
        t[15] = zugriffEigenschaft("Schriftgröße", &S::Schriftgröße, &S::setSchriftgröße);
        t[16] = zugriffEigenschaft("TabReihenfolge", &S::TabReihenfolge, &S::setTabReihenfolge);
        return t;
    }();
    if (edition_ == Edition::Bibliothek)
        return bibliothek;
    return werkbank;
}

// Both methods ignore their arguments and return an empty QVariant. The static_cast relies on the
// element being an sEingabe.
std::span<const Methode> sEingabe::eigeneMethoden() const
{
    static const std::array<Methode, 2> methoden{
        Methode{QStringLiteral("Bearbeiten"),
                [](Element& e, const QVariantList&) {
                    static_cast<sEingabe&>(e).Bearbeiten();
                    return QVariant();
                }},
        Methode{QStringLiteral("Übernehmen"),
                [](Element& e, const QVariantList&) {
                    static_cast<sEingabe&>(e).Übernehmen();
                    return QVariant();
                }},
    };
    return methoden;
}

void sEingabe::geändert(const char* name) { EigenschaftGeändert(QString::fromUtf8(name)); }

// --- Properties ----------------------------------------------------------------------------------

void sEingabe::setNachkommastellen(short v)
{
    nachkommastellen_ = v;
    Anzeigen();
    geändert("Nachkommastellen");
}

void sEingabe::setEinheit(const QString& v)
{
    einheit_ = v;
    Anzeigen();
    geändert("Einheit");
}

// Only a value that reads as a number above the new maximum is replaced. For example, value "12"
// with maximum 10 becomes "10". Values that are not numbers stay as they are.
void sEingabe::setMaximum(double v)
{
    maximum_ = v;
    const QString w = wert_.trimmed();
    bool istZahl = false;
    const double zahl = Plattform::CDbl(w, &istZahl);
    if (istZahl && zahl > maximum_)
        wert_ = Plattform::CStr(maximum_);
    Anzeigen();
    geändert("Maximum");
}

// This mirrors setMaximum. The raised lower limit of kleinsteZahl is not applied here; it is
// applied only when zahlPrüfen runs.
void sEingabe::setMinimum(double v)
{
    minimum_ = v;
    bool istZahl = false;
    const double zahl = Plattform::CDbl(wert_.trimmed(), &istZahl);
    if (istZahl && zahl < minimum_)
        wert_ = Plattform::CStr(minimum_);
    Anzeigen();
    geändert("Minimum");
}

// Setting an interval resets the factor to 1, which makes a step purely additive. With interval
// 0.5, value 2 becomes 2.5 forward and 1.5 backward. Both properties are announced.
void sEingabe::setIntervall(double v)
{
    intervall_ = v;
    multiplikator_ = 1.0;
    geändert("Intervall");
    geändert("Multiplikator");
}

// A factor of 0 is ignored and leaves both settings as they are. Any other factor clears the
// interval, making the step purely multiplicative: with factor 2, value 3 becomes 6 forward and
// 1.5 backward. Both properties are announced even when nothing changed.
void sEingabe::setMultiplikator(double v)
{
    if (v != 0.0) {
        multiplikator_ = v;
        intervall_ = 0.0;
    }
    geändert("Multiplikator");
    geändert("Intervall");
}

// Only the workbench redraws colours and arrows when the type changes.
void sEingabe::setEingabeTyp(int v)
{
    eingabeTyp_ = v;
    if (edition_ == Edition::Werkbank)
        FarbenUndPfeile();
    Anzeigen();
    geändert("EingabeTyp");
}

// Type 3 is the term list. There the value is the current term, not the stored text.
QString sEingabe::Wert() const { return eingabeTyp_ == 3 ? aktuellerBegriff() : wert_; }

// begriffText_ is remembered for every type so that a later BegriffeTeilen can find it again. In
// term mode the value is stored unchecked. The number becomes the position of the last equal term,
// or 1 if none matches. For example, list "a;b;a" with value "a" gives 3.
void sEingabe::setWert(const QString& v)
{
    begriffText_ = v;
    if (eingabeTyp_ == 3) {
        wert_ = v;
        begriffsNummer_ = 1;
        for (int i = 0; i < begriffe_.size(); ++i)
            if (begriffe_[i] == v)
                begriffsNummer_ = i + 1;
        Anzeigen();
        geändert("BegriffsNummer");
        return;
    }
    wert_ = WertPrüfen(v);
    Anzeigen();
    geändert("Wert");
}

void sEingabe::setBegriffsListe(const QString& v)
{
    begriffsListe_ = v;
    BegriffeTeilen();
    Anzeigen();
    geändert("BegriffsListe");
}

// A negative number is taken as positive and then capped at the term count. With 3 terms, -2 gives
// 2 and 5 gives 3. With no terms the result is 0.
void sEingabe::setBegriffsNummer(int v)
{
    begriffsNummer_ = std::min(std::abs(v), AnzahlBegriffe());
    // A term chosen by its number is the value given from now on.
    begriffText_ = aktuellerBegriff();
    Anzeigen();
    geändert("BegriffsNummer");
}

void sEingabe::setTitel(const QString& v)
{
    // Only one trailing colon is dropped, so "Ort::" becomes "Ort:".
    titel_ = v.endsWith(u':') ? v.chopped(1) : v;
    Anzeigen();
    geändert("Titel");
}

void sEingabe::setFarbeHintergrund(const QString& v)
{
    farbeHintergrund_ = v;
    // While bearbeitet() is true, only the colour text is stored and the shown fill is left
    // unchanged.
    if (!bearbeitet())
        füllung_ = farbe(v);
    update();
    geändert("FarbeHintergrund");
}

void sEingabe::setFarbeRahmen(const QString& v)
{
    farbeRahmen_ = v;
    rahmen_ = farbe(v);
    update();
    geändert("FarbeRahmen");
}

void sEingabe::setSchriftart(const QString& v)
{
    // A name the platform does not know falls back to Arial.
    schriftart_ = QFontDatabase::hasFamily(v) ? v : QStringLiteral("Arial");
    Anzeigen();
    geändert("Schriftart");
}

void sEingabe::setSchriftgröße(const QString& v)
{
    bool ok = false;
    const double g = Plattform::CDbl(v, &ok);
    // Sizes from 1 to 500 are accepted and made whole with CInt. Text that is not a number, or a
    // size outside that range, gives 8.
    schriftgröße_ = ok && g >= 1.0 && g <= 500.0 ? Plattform::CInt(g) : 8;
    Anzeigen();
    geändert("Schriftgröße");
}

void sEingabe::setTabReihenfolge(int v)
{
    // The tab order is only stored and announced here. Nothing in this code uses it for layout.
    tabReihenfolge_ = v;
    geändert("TabReihenfolge");
}

// --- Terms -------------------------------------------------------------------------------------

QString sEingabe::aktuellerBegriff() const
{
    // A number of 0, or an empty list, yields an empty text.
    const int n = std::min(begriffsNummer_, AnzahlBegriffe());
    return n >= 1 ? begriffe_[n - 1] : QString();
}

void sEingabe::BegriffeTeilen()
{
    begriffe_.clear();
    if (!begriffsListe_.isEmpty()) {
        // The appended ";" gives the split one extra last piece, which is then removed. "a;b"
        // gives a and b, while "a;b;" keeps a trailing empty term.
        begriffe_ = (begriffsListe_ + u';').split(u';');
        begriffe_.removeLast();
    }
    // Every list change resets the number to 1, or to 0 when there are no terms, and then finds
    // the last term equal to begriffText_.
    begriffsNummer_ = begriffe_.isEmpty() ? 0 : 1;
    for (int i = 0; i < begriffe_.size(); ++i)
        if (begriffe_[i] == begriffText_)
            begriffsNummer_ = i + 1;
}

// --- Value check and steps ---------------------------------------------------------------------

double sEingabe::kleinsteZahl() const
{
    // In the workbench, for StandardBereich 3, the lower limit is at least 0.001, so the interval
    // passed on stays positive.
    if (edition_ == Edition::Werkbank && StandardBereich == 3)
        return std::max(minimum_, KleinstesIterationsintervall);
    return minimum_;
}

// NaN becomes 0 first. The minimum is applied before the maximum, so if minimum exceeds maximum,
// the maximum wins.
double sEingabe::zahlPrüfen(double zahl) const
{
    if (std::isnan(zahl))
        zahl = 0.0;
    if (zahl < kleinsteZahl())
        zahl = kleinsteZahl();
    if (zahl > maximum_)
        zahl = maximum_;
    // Limits that are themselves out of range still give a number that can be shown.
    if (!std::isfinite(zahl))
        zahl = zahl > 0 ? 1e300 : -1e300;
    return zahl;
}

QString sEingabe::WertPrüfen(const QString& text) const
{
    switch (eingabeTyp_) {
    // Type 0 is a checked number, type 1 is plain text, and type 2 is prepared formula text; types
    // 1 and 2 are cut to HöchstLänge. Every other type, including the term list, gives an empty
    // text.
    case 0: return Plattform::CStr(zahlPrüfen(zahlLesen(text.trimmed())));
    case 1: return text.left(HöchstLänge);
    case 2: return Elementdienste::dienste.FormelTextAufbereiten(text).left(HöchstLänge);
    default: return QString();
    }
}

// Numeric steps are skipped while the value is being edited. Each successful step is shown, passed
// on and reported.
void sEingabe::Schritt(bool vor)
{
    if (eingabeTyp_ == 0) {
        if (bearbeitet())
            return;
        const double v = zahlLesen(wert_);
        const double neu = vor ? v * multiplikator_ + intervall_ : v / multiplikator_ - intervall_;
        // A failed step (a factor of 0 read from a stored bag divides 0 by 0) changes nothing.
        if (std::isnan(neu))
            return;
        // An overflow is clamped as a number: its text would not read back.
        wert_ = Plattform::CStr(zahlPrüfen(neu));
        begriffText_ = wert_;
        Anzeigen();
        Weitergeben();
        Änderung();
        return;
    }
    // Term steps wrap around. With 3 terms, forward from 3 goes to 1 and backward from 1 goes to
    // 3. The step is passed on even while editing, but Änderung is only raised when not editing.
    if (eingabeTyp_ != 3 || begriffe_.isEmpty())
        return;
    const int n = AnzahlBegriffe();
    int nummer = std::min(begriffsNummer_, n);
    if (vor)
        nummer = nummer >= n ? 1 : nummer + 1;
    else
        nummer = nummer <= 1 ? n : nummer - 1;
    begriffsNummer_ = nummer;
    begriffText_ = aktuellerBegriff();
    Anzeigen();
    Weitergeben();
    if (!bearbeitet())
        Änderung();
}

void sEingabe::Weitergeben()
{
    // Only the workbench writes its value out. StandardBereich selects the target: 0 is the model
    // quantity, 1 the time factor, 2 the iteration mode, 3 the interval and 4 the method.
    if (edition_ != Edition::Werkbank)
        return;
    auto& d = Elementdienste::dienste;
    switch (StandardBereich) {
    case 0: {
        if (bezug_.ObjektName.isEmpty())
            return;
        // A text that is no number is not written into the model.
        bool istZahl = false;
        const double zahl = Plattform::CDbl(Wert(), &istZahl);
        if (!istZahl)
            return;
        d.ObjektWertZuweisen(bezug_, zahl);
        d.AnzeigeAktualisierenImStillstand();
        return;
    }
    case 1:
        // While AufzeichnungsStatus is 0 and the time factor is above 1, the input is reset to "1"
        // and the time factor is left as it is.
        if (mDefinitionen::AufzeichnungsStatus == 0 && mDefinitionen::Zeitfaktor > 1.0) {
            wert_ = QStringLiteral("1");
            Anzeigen();
        } else {
            mDefinitionen::Zeitfaktor = Plattform::CDbl(Wert());
        }
        return;
    case 2: mDefinitionen::Iterationsmodus = aktuellerBegriff(); return;
    case 3: {
        // The interval is at least 0.001 seconds, and the timer receives milliseconds, so 0.05
        // becomes 50.
        const double intervall = Plattform::CDbl(Wert());
        mDefinitionen::Iterationsintervall = std::max(intervall, KleinstesIterationsintervall);
        d.ZeitgeberIntervallSetzen(Plattform::CInt(mDefinitionen::Iterationsintervall * 1000.0));
        return;
    }
    case 4: mDefinitionen::Iterationsverfahren = aktuellerBegriff(); return;
    default: return;
    }
}

// --- Element interface ---------------------------------------------------------------------------

std::optional<double> sEingabe::MinimaleBreite()
{
    // The library edition reports no minimum width.
    if (edition_ != Edition::Werkbank)
        return std::nullopt;
    return minimaleBreite();
}

std::optional<double> sEingabe::MinimaleHöhe()
{
    if (edition_ != Edition::Werkbank)
        return std::nullopt;
    return minimaleHöhe();
}

Bezug* sEingabe::hauptBezug() { return edition_ == Edition::Werkbank ? &bezug_ : nullptr; }

// The minimum height is taken from the forward button after its fonts have been refreshed.
double sEingabe::minimaleHöhe()
{
    vor_->SchriftenAktualisieren();
    return vor_->minimaleHöhe();
}

void sEingabe::FarbschemaAktualisieren()
{
    // A colour-scheme change resets both colour texts to their defaults before resolving them, so
    // custom colours are lost. Both buttons follow.
    farbeHintergrund_ = QStringLiteral("cc-anzeige2");
    farbeRahmen_ = QStringLiteral("cc-rahmen1");
    FarbenUndPfeile();
    vor_->FarbschemaAktualisieren();
    zurück_->FarbschemaAktualisieren();
}

void sEingabe::programmschriftNehmen()
{
    schriftart_ = mDefinitionen::SchriftName;
    // A program font size that is not positive is replaced by 8.
    schriftgröße_ = mDefinitionen::SchriftGröße > 0 ? mDefinitionen::SchriftGröße : 8;
}

void sEingabe::SchriftenAktualisieren()
{
    // The input holds the font it was last told: inputs that are not told keep theirs.
    if (edition_ == Edition::Werkbank)
        programmschriftNehmen();
    vor_->SchriftenAktualisieren();
    zurück_->SchriftenAktualisieren();
    Anordnen();
}

// The time step reads only in the workbench, and only when the object number lies between 1 and
// AnzahlObjekte. The read value bypasses the minimum and maximum checks.
void sEingabe::ZeitschrittAusführen()
{
    auto& d = Elementdienste::dienste;
    if (edition_ != Edition::Werkbank || bezug_.ObjektNummer < 1 || bezug_.ObjektNummer > d.AnzahlObjekte())
        return;
    wert_ = Plattform::CStr(d.GrößenAbfrageN(bezug_.ObjektNummer, bezug_.GrößenNummer, bezug_.Teil));
    FarbenUndPfeile();
}

void sEingabe::LeistenBestücken()
{
    if (edition_ != Edition::Werkbank)
        return;
    auto& d = Elementdienste::dienste;
    switch (StandardBereich) {
    case 0:
        // For a resolved binding, name, unit and value are written straight into the fields, with
        // no check or property announcement. The other cases go through setWert, which checks and
        // announces.
        if (Elementdienste::bezugAuflösen(bezug_)) {
            const int o = bezug_.ObjektNummer;
            titel_ = d.NameN(o, bezug_.GrößenNummer);
            einheit_ = d.EinheitN(o, bezug_.GrößenNummer);
            wert_ = Plattform::CStr(d.GrößenAbfrageN(o, bezug_.GrößenNummer, bezug_.Teil));
        }
        break;
    case 1:
        setWert(mDefinitionen::AufzeichnungsStatus == 0 && mDefinitionen::Zeitfaktor > 1.0
                    ? QStringLiteral("1")
                    : Plattform::CStr(mDefinitionen::Zeitfaktor));
        break;
    case 2: setWert(mDefinitionen::Iterationsmodus); break;
    case 3: setWert(Plattform::CStr(mDefinitionen::Iterationsintervall)); break;
    case 4: setWert(mDefinitionen::Iterationsverfahren); break;
    default: break;
    }
    // The layout is refreshed after any texts taken over above.
    Anordnen();
}

} // namespace Applikation
