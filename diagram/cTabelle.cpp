// The table window without widgets: cells, editing from key tokens and the grid.
#include "diagram/cTabelle.h"

#include "elements/Elementdienste.h"
#include "elements/Zahlzeichen.h"
#include "platform/Zahlen.h"
#include "platform/Zeichenflaeche.h"
#include "stores/mDefinitionen.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace Applikation {

namespace {

// Upper limit for rows and also for columns, since setAnzahlSpalten clamps with it.
constexpr int HöchstZeilen = 32767;
// Width in pixels kept free at the right edge for the scrollbar.
constexpr int Rollbalkenbreite = 20;

QColor farbe(const char* text) { return Elementdienste::farbe(QString::fromUtf8(text)); }

} // namespace

// Each timer tick calls Prüfen, which polls for a key while a cell is being edited.
cTabelle::cTabelle() : prüftimer_(std::make_unique<Plattform::QtTaktgeber>())
{
    prüftimer_->Tick.verbinden([this] { Prüfen(); });
}

cTabelle::~cTabelle() = default;

// The new timer is connected to Prüfen as well and, if the old one was running, started with the
// same interval; the old timer is destroyed by the move assignment.
void cTabelle::setPrüftimer(std::unique_ptr<Plattform::Taktgeber> uhr)
{
    const bool lief = prüftimer_->läuft();
    prüftimer_ = std::move(uhr);
    prüftimer_->Tick.verbinden([this] { Prüfen(); });
    if (lief)
        prüftimer_->starten(10);
}

// --- Cells ------------------------------------------------------------------------------------------

QString cTabelle::neueZeile() const
{
    // A row is one string of cells separated by '|'; with three columns in number mode it is
    // "0|0|0".
    QStringList zellen;
    for (int s = 0; s < anzahlSpalten_; ++s)
        zellen << (NurZahlen ? QStringLiteral("0") : QString());
    return zellen.join(QLatin1Char('|'));
}

// Row and column are clamped, so requests out of range return the nearest cell; a row with fewer
// cells than the column gives an empty text.
QString cTabelle::Wert(int zeile, int spalte) const
{
    if (zeilen_.empty() || anzahlSpalten_ < 1)
        return QString();
    zeile = std::clamp(zeile, 1, AnzahlZeilen());
    spalte = std::clamp(spalte, 1, anzahlSpalten_);
    const QStringList zellen = zeilen_[static_cast<size_t>(zeile - 1)].split(QLatin1Char('|'));
    const QString text = spalte <= zellen.size() ? zellen[spalte - 1] : QString();
    // Outside number mode, and for the header row, the text is returned unchanged; otherwise
    // anything that is not a finite number reads as "0" and numbers are formatted again by CStr.
    if (!NurZahlen || (überschrift_ && zeile == 1))
        return text;
    bool ok = false;
    const double v = Plattform::CDbl(text.trimmed(), &ok);
    return ok && std::isfinite(v) ? Plattform::CStr(v) : QStringLiteral("0");
}

void cTabelle::setWert(int zeile, int spalte, const QString& text)
{
    if (zeilen_.empty() || anzahlSpalten_ < 1)
        return;
    zeile = std::clamp(zeile, 1, AnzahlZeilen());
    spalte = std::clamp(spalte, 1, anzahlSpalten_);
    QString& z = zeilen_[static_cast<size_t>(zeile - 1)];
    QStringList zellen = z.split(QLatin1Char('|'));
    // A row with too few cells gets the text appended as its next cell, whatever column was asked
    // for.
    if (spalte <= zellen.size())
        zellen[spalte - 1] = text;
    else
        zellen << text;
    z = zellen.join(QLatin1Char('|'));
}

// New rows are built with the current column count; existing rows keep their cells, and a column
// change does not rewrite them.
void cTabelle::setAnzahlZeilen(int n)
{
    n = std::clamp(n, 0, HöchstZeilen);
    zeilen_.resize(static_cast<size_t>(n), neueZeile());
    neuzeichnen();
}

void cTabelle::setAnzahlSpalten(int n)
{
    anzahlSpalten_ = std::clamp(n, 0, HöchstZeilen);
    neuzeichnen();
}

void cTabelle::MarkierungGeändert(Änderung was)
{
    // Header and mark changes redraw the diagram as well; everything else redraws only the table.
    if (was == Änderung::Überschrift || was == Änderung::Markierung) {
        neuzeichnen();
        return;
    }
    TabelleZeichnen();
    Auffrischen();
}

void cTabelle::StandardwerteZuweisen()
{
    RandLinks = RandRechts = 0.4;
    RandOben = RandUnten = 0.3;
    AchsenPositionX = AchsenPositionY = 0.5;
    UrsprungX = UrsprungY = 0.0;
    MaßstabX = MaßstabY = SkalenteilX = SkalenteilY = 1.0;
    Markierungslänge = 0.1;
    NurZahlen = true;
    BezeichnungX = QStringLiteral("x");
    BezeichnungY = QStringLiteral("y");
    FarbeHintergrund = QStringLiteral("Weiß");
    FarbeAchsenkreuz = QStringLiteral("Schwarz");
    FarbeGitternetz = QStringLiteral("MittelGrau");
    FarbeRahmen = QStringLiteral("cc-rahmen1");
}

void cTabelle::Aktualisieren()
{
    GrößeAnpassen();
    neuzeichnen();
}

// Diagram first, then the table, then the canvas is shown.
void cTabelle::neuzeichnen()
{
    DiagrammZeichnen();
    TabelleZeichnen();
    Auffrischen();
}

// --- Editing ------------------------------------------------------------------------------------------

void cTabelle::BearbeitungBeginnen(int zeile, int spalte)
{
    // Any input still open elsewhere is taken over before this cell is opened.
    if (zeile < 1 || spalte < 1)
        return;
    AndereEingabeÜbernehmen();
    bZeile_ = zeile;
    bSpalte_ = spalte;
    prüftimer_->starten(10);
    // The buffer is framed by one blank on each side and the cursor sits before the trailing one;
    // for "12" the buffer is " 12 ", size 4, cursor 3.
    puffer_ = QLatin1Char(' ') + Wert(zeile, spalte) + QLatin1Char(' ');
    marke_ = static_cast<int>(puffer_.size()) - 1;
    TabelleZeichnen();
    Auffrischen();
}

void cTabelle::Übernehmen()
{
    // Nothing happens when no cell is being edited.
    if (bZeile_ < 1 || bZeile_ > AnzahlZeilen() || bSpalte_ < 1 || bSpalte_ > anzahlSpalten_)
        return;
    QString text = puffer_.trimmed();
    // In number mode an empty input, a lone "-" or a lone "," is stored as "0".
    if (NurZahlen && (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String(",")))
        text = QStringLiteral("0");
    setWert(bZeile_, bSpalte_, text);
    bZeile_ = bSpalte_ = 0;
    prüftimer_->anhalten();
    neuzeichnen();
}

void cTabelle::Verwerfen()
{
    bZeile_ = bSpalte_ = 0;
    puffer_.clear();
    prüftimer_->anhalten();
    neuzeichnen();
}

// Handles one key token: single characters are filtered like a number field, brace tokens move the
// cursor or change cell, anything else is ignored without a redraw.
void cTabelle::TasteVerarbeiten(const QString& t)
{
    if (!bearbeitet())
        return;
    const int länge = static_cast<int>(puffer_.size());
    auto einfügen = [&](const QString& zeichen) {
        // The length includes the two frame blanks, so a cell takes at most 8 characters: "
        // 12345678 " has length 10 and refuses more.
        if (länge > 9)
            return;
        puffer_.insert(marke_, zeichen);
        ++marke_;
    };
    if (t.size() == 1) {
        // A cell takes what a number field takes; it has no selection.
        const QChar z = Zahlzeichen::annehmen(t[0], puffer_, marke_, false, Zahlzeichen::Minus::NurAmAnfang);
        if (z.isNull())
            return;
        einfügen(QString(z));
    } else if (t == QLatin1String("{BackSpace}")) {
        // The cursor never goes below 1, so the leading frame blank is never removed.
        if (marke_ >= 2) {
            puffer_.remove(marke_ - 1, 1);
            --marke_;
        }
    } else if (t == QLatin1String("{Delete}")) {
        // The trailing blank is the buffer's frame, not a character of the cell.
        if (marke_ < länge - 1)
            puffer_.remove(marke_, 1);
    } else if (t == QLatin1String("{Left}")) {
        // Cursor positions stay between 1 and length minus 1, that is inside the frame blanks.
        marke_ = std::max(1, marke_ - 1);
    } else if (t == QLatin1String("{Right}")) {
        marke_ = std::min(länge - 1, marke_ + 1);
    } else if (t == QLatin1String("{Home}")) {
        marke_ = 1;
    } else if (t == QLatin1String("{End}")) {
        marke_ = länge - 1;
    } else if (t == QLatin1String("\r\n")) {
        Übernehmen();
        return;
    } else if (t == QLatin1String("{Esc}")) {
        Verwerfen();
        return;
    } else if (t == QLatin1String("{Tab}")) {
        NächsteZelle();
        return;
    } else if (t == QLatin1String("{TAB}")) {
        VorherigeZelle();
        return;
    } else if (t == QLatin1String("{Down}")) {
        ZelleDarunter();
        return;
    } else if (t == QLatin1String("{Up}")) {
        ZelleDarüber();
        return;
    } else {
        return;
    }
    TabelleZeichnen();
    Auffrischen();
}

// Without a key source set, or with no key waiting, a tick does nothing; each tick handles at most
// one key.
void cTabelle::Prüfen()
{
    auto& d = Elementdienste::dienste;
    if (!d.TasteAbfragen)
        return;
    const QString taste = d.TasteAbfragen();
    if (taste.isEmpty())
        return;
    TasteVerarbeiten(taste);
    // Keys pressed meanwhile are dropped; a bounded number, so a stuck poller cannot hang us.
    for (int i = 0; i < 1000 && !d.TasteAbfragen().isEmpty(); ++i) {
    }
}

void cTabelle::NächsteZelle()
{
    // The target is worked out before Übernehmen, which resets bZeile_ and bSpalte_. Past the last
    // column it wraps to column 1 of the next row.
    int z = bZeile_, s = bSpalte_ + 1;
    if (s > anzahlSpalten_) {
        s = 1;
        ++z;
        // Tabbing past the last row appends a new row, unless the table already has HöchstZeilen
        // rows.
        if (z > AnzahlZeilen() && AnzahlZeilen() < HöchstZeilen)
            zeilen_.push_back(neueZeile());
        z = std::min(z, AnzahlZeilen());
    }
    Übernehmen();
    BearbeitungBeginnen(z, s);
    DiagrammZeichnen();
    Auffrischen();
}

void cTabelle::VorherigeZelle()
{
    int z = bZeile_, s = bSpalte_ - 1;
    if (s < 1) {
        s = anzahlSpalten_;
        --z;
        // Before the first column it wraps to the last column of the previous row; it never goes
        // above the first data row and stops at its column 1.
        if (z < ErsteDatenzeile()) {
            z = ErsteDatenzeile();
            s = 1;
        }
    }
    Übernehmen();
    BearbeitungBeginnen(z, s);
    DiagrammZeichnen();
    Auffrischen();
}

void cTabelle::ZelleDarunter()
{
    const int z = std::min(bZeile_ + 1, AnzahlZeilen()), s = bSpalte_;
    Übernehmen();
    BearbeitungBeginnen(z, s);
    DiagrammZeichnen();
    Auffrischen();
}

void cTabelle::ZelleDarüber()
{
    const int z = std::max(bZeile_ - 1, ErsteDatenzeile()), s = bSpalte_;
    Übernehmen();
    BearbeitungBeginnen(z, s);
    DiagrammZeichnen();
    Auffrischen();
}

void cTabelle::ZeileEinfügen()
{
    // Requires an edit inside a data row and more rows than the first data row; the new row goes
    // in at the edited position, and editing continues there on the empty row.
    if (!bearbeitet() || bZeile_ < ErsteDatenzeile() || AnzahlZeilen() <= ErsteDatenzeile()
        || AnzahlZeilen() >= HöchstZeilen)
        return;
    const int z = bZeile_, s = bSpalte_;
    Übernehmen();
    zeilen_.insert(zeilen_.begin() + (z - 1), neueZeile());
    BearbeitungBeginnen(z, s);
    neuzeichnen();
}

void cTabelle::ZeileLöschen()
{
    if (!bearbeitet() || bZeile_ < ErsteDatenzeile() || AnzahlZeilen() <= ErsteDatenzeile())
        return;
    const int z = bZeile_, s = bSpalte_;
    Übernehmen();
    zeilen_.erase(zeilen_.begin() + (z - 1));
    // After the last row is deleted, editing moves to the new last row.
    BearbeitungBeginnen(std::min(z, AnzahlZeilen()), s);
    neuzeichnen();
}

// --- Grid -----------------------------------------------------------------------------------------

void cTabelle::TabelleZeichnen()
{
    Plattform::Zeichenfläche* f = leinwand_;
    if (!f)
        return;
    using Plattform::Zeichenfläche;
    f->setMaßstab(Zeichenfläche::Maßstab::Pixel);
    f->setSchrift(mDefinitionen::SchriftName, mDefinitionen::SchriftGröße);
    const int zeilen = AnzahlZeilen(), spalten = anzahlSpalten_;
    const double h = f->textHöhe(QStringLiteral("XXX"));
    const double p = 0.3 * h, rh = 1.3 * h;
    zeilenhöhe_ = rh;
    const double cw = f->skalenBreite(), ch = f->skalenHöhe();

    // Column widths in percent of the usable width, by their widest text.
    auto zellText = [&](int z, int s) {
        if (z == bZeile_ && s == bSpalte_)
            return puffer_.trimmed();
        return Wert(z, s);
    };
    // With no rows every width starts at 1 so the columns share equally. Example: widest texts 30
    // and 10 give 75 and 25 percent.
    std::vector<double> breite(static_cast<size_t>(std::max(spalten, 0)), zeilen == 0 ? 1.0 : 0.0);
    for (int z = 1; z <= zeilen; ++z) {
        const bool fett = überschrift_ && z == 1;
        f->setSchrift(mDefinitionen::SchriftName, mDefinitionen::SchriftGröße, fett);
        for (int s = 1; s <= spalten; ++s)
            breite[static_cast<size_t>(s - 1)] = std::max(breite[static_cast<size_t>(s - 1)], f->textBreite(zellText(z, s)));
    }
    double summe = 0.0;
    for (double b : breite)
        summe += b;
    std::vector<double> prozent(breite.size());
    for (size_t i = 0; i < breite.size(); ++i)
        prozent[i] = summe > 0.0 ? 100.0 * breite[i] / summe : 100.0 / spalten;

    // Scrolling: the edited data row, else the marked one, comes into view.
    int sichtbar = 0;
    if (bearbeitet() && bZeile_ >= ErsteDatenzeile())
        sichtbar = bZeile_;
    else if (markierteZeile_ >= ErsteDatenzeile() && markierteZeile_ <= zeilen)
        sichtbar = markierteZeile_;
    if (sichtbar > 0) {
        // versatz_ is zero or negative and moves rows up. Example: row height 20, height 100, row
        // 7: bottom 140 lies below 100, so versatz_ becomes -40.
        const double unten = Plattform::rundeGerade(rh * sichtbar), oben = unten - rh;
        if (oben + versatz_ < 0.0)
            versatz_ = -oben;
        if (unten + versatz_ > ch)
            versatz_ = ch - unten;
    } else {
        // With no row to show, the gap below the last row is closed.
        const double ende = Plattform::rundeGerade(rh * zeilen);
        if (ende + versatz_ < ch)
            versatz_ = ch - ende;
    }
    const double gesamt = rh * zeilen;
    // When all rows fit there is no offset and no scrollbar.
    if (gesamt <= ch) {
        versatz_ = 0.0;
        rollbalken_ = 0;
    } else {
        rollbalken_ = Rollbalkenbreite;
    }

    f->löschen(farbe("cc-hintergrund"));
    // Pixels per percent of the width left beside the scrollbar.
    const double u = (cw - rollbalken_) / 100.0;
    spaltenLinks_.assign(static_cast<size_t>(spalten + 1), 0.0);
    for (int s = 1; s <= spalten; ++s)
        spaltenLinks_[static_cast<size_t>(s)] = spaltenLinks_[static_cast<size_t>(s - 1)] + prozent[static_cast<size_t>(s - 1)] * u;
    zeilenOben_.assign(static_cast<size_t>(zeilen + 1), 0.0);
    for (int z = 1; z <= zeilen; ++z)
        zeilenOben_[static_cast<size_t>(z)] = z * rh;

    const QColor weiß(255, 255, 255), markiert = farbe("cc-markiert"), kopf = farbe("cc-anzeige1"),
                 zelle = farbe("cc-anzeige2");
    f->setTextfarbe(Qt::black);
    for (int z = 1; z <= zeilen; ++z) {
        const bool fett = überschrift_ && z == 1;
        f->setSchrift(mDefinitionen::SchriftName, mDefinitionen::SchriftGröße, fett);
        const double y = (z - 1) * rh + versatz_;
        for (int s = 1; s <= spalten; ++s) {
            const double x = spaltenLinks_[static_cast<size_t>(s - 1)];
            const double w = prozent[static_cast<size_t>(s - 1)] * u;
            const bool bearbeitet = z == bZeile_ && s == bSpalte_;
            // Only a column marked (row 0) covers the whole column, only a row marked (column 0)
            // the whole row, both a single cell.
            const bool mark = (s == markierteSpalte_ && (z == markierteZeile_ || markierteZeile_ == 0))
                || (markierteSpalte_ == 0 && z == markierteZeile_);
            // The edited cell wins over a mark, a mark over the header colour.
            const QColor grund = bearbeitet ? weiß : mark ? markiert : (überschrift_ && z == 1) ? kopf : zelle;
            f->keinStift();
            f->setFüllung(grund);
            f->rechteck(QRectF(x, y, w, rh));
            f->keineFüllung();
            QString text = Wert(z, s);
            if (bearbeitet)
                text = (puffer_.left(marke_) + QLatin1Char('|') + puffer_.mid(marke_)).trimmed();
            f->text(QPointF(x + (w - f->textBreite(text)) / 2.0, y + p / 2.0), text);
        }
    }

    f->setStift(Qt::black, 1.0);
    if (Trennlinien) {
        for (int i = 0; i <= zeilen; ++i) {
            // Lines after the first are drawn one pixel higher so they stay inside the cell above;
            // the first two and the last are black, the rest grey.
            const double y = i * rh + versatz_ - (i >= 1 ? 1.0 : 0.0);
            f->setStift((i < 2 || i == zeilen) ? QColor(Qt::black) : QColor(125, 125, 125), 1.0);
            f->linie(QPointF(0, y), QPointF(100 * u, y));
        }
    } else if (überschrift_) {
        f->linie(QPointF(0, rh + versatz_ - 1.0), QPointF(100 * u, rh + versatz_ - 1.0));
    }
    f->setStift(Qt::black, 1.0);
    tabellenEnde_ = zeilen * rh + versatz_;
    for (int s = 0; s <= spalten; ++s) {
        // The last column line moves one pixel left so it stays on the canvas.
        const double x = spaltenLinks_[static_cast<size_t>(s)] - (s == spalten ? 1.0 : 0.0);
        f->linie(QPointF(x, versatz_), QPointF(x, tabellenEnde_));
    }

    if (rollbalken_ > 0) {
        const double überhang = gesamt - ch;
        f->keinStift();
        f->setFüllung(farbe("cc-hintergrund"));
        f->rechteck(QRectF(cw - 21, 0, 20, ch - 1));
        // The thumb centre maps the offset's share of the overhang onto the track height minus 20,
        // plus half the thumb; versatz_ -40 with overhang 40 puts it at height minus 10.
        const double yc = std::abs(versatz_ / überhang * (ch - 20)) + 10;
        f->setStift(Qt::black, 1.0);
        f->setFüllung(farbe("cc-schalter"));
        f->rechteck(QRectF(cw - 21, yc - 10, 20, 20));
        f->keineFüllung();
        f->rechteck(QRectF(cw - 21, 0, 20, ch - 1));
    }
}

// Rows are found at their scrolled positions and counted from 1; 0 means no row.
int cTabelle::TrefferZeile(double y) const
{
    for (size_t i = 1; i < zeilenOben_.size(); ++i)
        if (zeilenOben_[i - 1] + versatz_ <= y && y < zeilenOben_[i] + versatz_)
            return static_cast<int>(i);
    return 0;
}

int cTabelle::TrefferSpalte(double x) const
{
    // Both bounds are strict, so a click exactly on a column line hits no column.
    for (size_t j = 1; j < spaltenLinks_.size(); ++j)
        if (spaltenLinks_[j - 1] < x && x < spaltenLinks_[j])
            return static_cast<int>(j);
    return 0;
}

void cTabelle::LeinwandGedrückt(double x, double y)
{
    const double cw = leinwand_ ? leinwand_->skalenBreite() : 0.0;
    // A press in the scrollbar strip starts dragging and moves the thumb right away.
    if (rollbalken_ > 0 && x >= cw - Rollbalkenbreite) {
        rollbalkenZiehen_ = true;
        LeinwandBewegt(x, y, true);
        return;
    }
    const int z = TrefferZeile(y), s = TrefferSpalte(x);
    const bool kopf = überschrift_ && z == 1;
    // In editable tables a click commits the current input and opens the clicked cell, except in
    // the header or outside the cells.
    if (Editierbar) {
        Übernehmen();
        if (!kopf && z >= 1 && s >= 1)
            BearbeitungBeginnen(z, s);
        DiagrammZeichnen();
        Auffrischen();
        return;
    }
    markierteZeile_ = markierteSpalte_ = 0;
    // A click on the header clears both marks.
    if (!kopf) {
        if (zeileMarkierbar_)
            markierteZeile_ = z;
        if (spalteMarkierbar_)
            markierteSpalte_ = s;
    }
    TabelleZeichnen();
    Auffrischen();
    int mz = markierteZeile_, ms = markierteSpalte_;
    Markierung(mz, ms);
}

void cTabelle::LeinwandBewegt(double x, double y, bool gedrückt)
{
    const double cw = leinwand_ ? leinwand_->skalenBreite() : 0.0;
    const double ch = leinwand_ ? leinwand_->skalenHöhe() : 0.0;
    if (rollbalkenZiehen_ && gedrückt) {
        zeigerÜberZellen_ = false;
        const double überhang = zeilenhöhe_ * AnzahlZeilen() - ch;
        // Inverse of the thumb formula: y 10 gives offset 0, y at height minus 10 gives the full
        // overhang, clamped in between.
        if (überhang > 0.0 && ch > 20.0)
            versatz_ = std::clamp(-(y - 10.0) * überhang / (ch - 20.0), -überhang, 0.0);
        TabelleZeichnen();
        Auffrischen();
        return;
    }
    // Without a scrollbar the pointer counts as over the cells when above the table's end.
    zeigerÜberZellen_ = rollbalken_ > 0 ? x < cw - Rollbalkenbreite : y < tabellenEnde_;
}

void cTabelle::LeinwandLosgelassen() { rollbalkenZiehen_ = false; }

} // namespace Applikation
