// Input element: editing in place by the keyboard poll, caret and selection, accepted
// characters, committing, and the Tab chain.
#include "elements/sEingabe.h"

#include "elements/Elementdienste.h"
#include "elements/Zahlzeichen.h"
#include "platform/Zahlen.h"

#include <QMouseEvent>

namespace Applikation {

namespace {
// While editing, the keyboard is polled at this interval. The running timer is also what
// bearbeitet() reports, so starting and stopping it is what marks an input as being edited.
constexpr int PrüfIntervallMs = 10;
// The poll is repeated until it reports nothing; a keyboard that never stops reporting must
// not hang the program.
constexpr int HöchstZahlVerworfen = 256;
} // namespace

void sEingabe::mousePressEvent(QMouseEvent* e)
{
    // Only a click on the text starts editing; the field beside it does nothing.
    if (!textRechteck_.contains(e->position()))
        return;
    // The x position is measured from the left edge of the drawn text, not from the widget.
    // Klicken relies on this when it maps a click to a character.
    mausX_ = e->position().x() - textRechteck_.left();
    Klicken(mausX_);
}

void sEingabe::mouseMoveEvent(QMouseEvent* e)
{
    // Moves outside the text keep the last x over it, so mausX_ never leaves the text's width.
    if (textRechteck_.contains(e->position()))
        mausX_ = e->position().x() - textRechteck_.left();
    QWidget::mouseMoveEvent(e);
}

// Each click on the text raises Aufgerufen in the workbench, even while already editing. Clicking
// a different input first commits the one that was being edited, so only one input edits at a
// time.
void sEingabe::Klicken(double mausX)
{
    if (edition_ == Edition::Werkbank)
        Aufgerufen();
    bool neu = true;
    if (AktiveEingabe == this) {
        neu = false;
    } else {
        if (AktiveEingabe)
            AktiveEingabe->Übernehmen();
        AktiveEingabe = this;
    }
    // A repeated click on a text-type input only moves the caret. A first click, or any click on a
    // term input, goes on to bearbeitenBeginnen.
    if (eingabeTyp_ <= 2 && !neu) {
        // The caret goes to the clicked character of what the idle display would show.
        const int p = static_cast<int>(präfix().size());
        const int n = static_cast<int>(leerlaufText(bearbeitungstext_.trimmed()).size());
        const double w = textRechteck_.width();
        // The click is mapped proportionally over the idle text, then the prefix is removed and
        // one is added for the leading pad space. Example: title "Name", edit text " abc ", idle
        // text "Name: abc" (n=9, p=6). A click at 70 of 90 pixels gives 7, minus 6, plus 1, which
        // is caret 2, between "a" and "b".
        const double ziel = w > 0.0 ? mausX / w * n - p + 1 : 1.0;
        // The caret stays between the leading and trailing pad spaces, in the range 1 to size-1.
        schreibmarke_ = std::clamp(Plattform::CInt(ziel), 1, std::max(1, int(bearbeitungstext_.size()) - 1));
        markiert_ = false;
        Anzeigen();
        return;
    }
    bearbeitenBeginnen(neu);
}

void sEingabe::Bearbeiten()
{
    // This is refused while any input is active, including this one, so the Tab chain must clear
    // AktiveEingabe before calling it.
    if (AktiveEingabe)
        return;
    AktiveEingabe = this;
    bearbeitenBeginnen(true);
}

void sEingabe::bearbeitenBeginnen(bool neu)
{
    // Calling this again while already editing only redraws, so a second click keeps the text and
    // the caret.
    if (!bearbeitet()) {
        füllung_ = farbe(QStringLiteral("Weiß"));
        if (eingabeTyp_ <= 2) {
            // Text types pad the value with a space on each side, and the caret never passes
            // either pad. Example: value "42" becomes " 42 " with the caret at 3 and, on a new
            // edit, the whole value selected from 1 to 3.
            bearbeitungstext_ = u' ' + wert_ + u' ';
            schreibmarke_ = static_cast<int>(bearbeitungstext_.size()) - 1;
            markiert_ = false;
            if (neu) {
                markiert_ = true;
                markierungsAnfang_ = 1;
                markierungsEnde_ = static_cast<int>(bearbeitungstext_.size()) - 1;
            }
        } else {
            // A term input keeps the raw value and has no caret or selection.
            bearbeitungstext_ = wert_;
        }
        prüfTimer_->starten(PrüfIntervallMs);
    }
    Anzeigen();
}

void sEingabe::bearbeitenBeenden()
{
    // Stopping the timer ends editing as far as bearbeitet() can tell.
    prüfTimer_->anhalten();
    füllung_ = farbe(farbeHintergrund_);
}

void sEingabe::Übernehmen()
{
    // Outside editing there is no edited text that could be committed.
    if (!bearbeitet())
        return;
    // The order matters: first the checked value is stored and editing ends, then it is passed on,
    // then Änderung is raised.
    Festschreiben();
    Weitergeben();
    Änderung();
    // AktiveEingabe is cleared only if it still points here, so an input that already took over is
    // not dropped.
    if (AktiveEingabe == this)
        AktiveEingabe = nullptr;
}

void sEingabe::Festschreiben()
{
    // The edited text, without its pad spaces, goes through WertPrüfen before it becomes the
    // value. A term input leaves begriffText_ as it was.
    wert_ = WertPrüfen(bearbeitungstext_.trimmed());
    if (eingabeTyp_ != 3)
        begriffText_ = wert_;
    bearbeitenBeenden();
    markiert_ = false;
    Anzeigen();
}

void sEingabe::TabZieleSetzen(sEingabe* zielVor, sEingabe* zielZurück)
{
    TabZielVor = zielVor;
    TabZielZurück = zielZurück;
}

void sEingabe::TabBewegen(bool vorwärts)
{
    // This must be cleared first, because Bearbeiten on the target returns at once while any input
    // is active.
    AktiveEingabe = nullptr;
    sEingabe* ziel = vorwärts ? TabZielVor.data() : TabZielZurück.data();
    // A missing target ends the chain, leaving no input editing; QPointer reads null once its
    // target is destroyed.
    if (ziel)
        ziel->Bearbeiten();
}

void sEingabe::prüfTick()
{
    const QString token = Elementdienste::dienste.TasteAbfragen();
    if (token.isEmpty())
        return;
    // Only one key is handled per tick. Any further keys reported in the same tick are read and
    // thrown away, up to HöchstZahlVerworfen.
    TasteVerarbeiten(token);
    for (int i = 0; i < HöchstZahlVerworfen; ++i)
        if (Elementdienste::dienste.TasteAbfragen().isEmpty())
            break;
}

void sEingabe::TasteVerarbeiten(const QString& token)
{
    // Tokens that arrive when not editing are ignored.
    if (!bearbeitet())
        return;
    if (eingabeTyp_ == 3)
        TasteBegriff(token);
    else
        TasteText(token);
}

void sEingabe::TasteBegriff(const QString& token)
{
    const bool tab = token == QStringLiteral("{Tab}") || token == QStringLiteral("{TAB}");
    if (token == QStringLiteral("{Right}")) {
        Schritt(true);
    } else if (token == QStringLiteral("{Left}")) {
        Schritt(false);
    } else if (token == QStringLiteral("\r\n")) {
        bearbeitenBeenden();
        Weitergeben();
        Anzeigen();
        Änderung();
        AktiveEingabe = nullptr;
        ReturnGedrückt();
    } else if (tab) {
        bearbeitenBeenden();
        Anzeigen();
        Weitergeben();
        Änderung();
        // The library reports a Tab as tabReihenfolge_, and "{TAB}" as its negative for the
        // backward direction. The workbench instead follows the Tab targets.
        if (edition_ == Edition::Bibliothek) {
            AktiveEingabe = nullptr;
            TabSprung(token == QStringLiteral("{Tab}") ? tabReihenfolge_ : -tabReihenfolge_);
        } else {
            TabBewegen(token == QStringLiteral("{Tab}"));
        }
    } else if (token == QStringLiteral("{Esc}")) {
        bearbeitenBeenden();
        // Esc calls neither Weitergeben nor Änderung, unlike Return and Tab.
        setWert(bearbeitungstext_);
        Anzeigen();
        AktiveEingabe = nullptr;
    }
}

void sEingabe::markierungLöschen()
{
    // The anchor can lie after the end when the selection was extended leftwards, so the ends are
    // ordered first. Example: in " 42 " with 3..1 selected, both digits are removed and the caret
    // goes to 1.
    const int a = std::min(markierungsAnfang_, markierungsEnde_);
    const int b = std::max(markierungsAnfang_, markierungsEnde_);
    bearbeitungstext_ = bearbeitungstext_.left(a) + bearbeitungstext_.mid(b);
    schreibmarke_ = a;
    markiert_ = false;
}

void sEingabe::schreibmarkeSetzen(int position, bool erweitern)
{
    const int vorher = schreibmarke_;
    // When extending and nothing is selected yet, the caret position from before the move becomes
    // the anchor. Example: caret at 3 and an extending Left gives caret 2 with the selection 3..2.
    schreibmarke_ = std::clamp(position, 1, std::max(1, int(bearbeitungstext_.size()) - 1));
    if (!erweitern) {
        markiert_ = false;
        return;
    }
    if (!markiert_) {
        markiert_ = true;
        markierungsAnfang_ = vorher;
    }
    markierungsEnde_ = schreibmarke_;
}

QChar sEingabe::zeichenAnnehmen(QChar z) const
{
    static const QString Buchstaben = QStringLiteral("ÄÖÜäöüß'");
    static const QString Formelzeichen = QStringLiteral("+*/:^.²³ ()");
    const bool ziffer = z >= u'0' && z <= u'9';
    const bool buchstabe = (z >= u'a' && z <= u'z') || (z >= u'A' && z <= u'Z') || Buchstaben.contains(z);
    switch (eingabeTyp_) {
    case 0: {
        // "All" means the selection covers exactly the whole value between the pad spaces.
        // Zahlzeichen gets this flag along with the edit text, the caret and a minus rule that
        // depends on the edition.
        const bool alles = markiert_ && std::min(markierungsAnfang_, markierungsEnde_) == 1
            && std::max(markierungsAnfang_, markierungsEnde_) == static_cast<int>(bearbeitungstext_.size()) - 1;
        using Zahlzeichen::Minus;
        return Zahlzeichen::annehmen(z, bearbeitungstext_, schreibmarke_, alles,
                                     edition_ == Edition::Bibliothek ? Minus::NurAmAnfang : Minus::AmAnfangOderÜberAllem);
    }
    // Plain text takes digits, ASCII letters, umlauts, ß and the apostrophe.
    case 1: return ziffer || buchstabe ? z : QChar();
    case 2: return ziffer || buchstabe || z == u'-' || z == u',' || Formelzeichen.contains(z) ? z : QChar();
    // Term inputs, and any unknown type, accept no typed characters.
    default: return {};
    }
}

void sEingabe::TasteText(const QString& token)
{
    // The length is taken before any edit. Home and End use it to reach the last caret position in
    // front of the trailing pad.
    const int länge = static_cast<int>(bearbeitungstext_.size());
    if (token == QStringLiteral("\r\n") || token == QStringLiteral("{Tab}") || token == QStringLiteral("{TAB}")) {
        Festschreiben();
        // A library Tab commits and announces the change without Weitergeben. A library Return
        // goes on through the same path as the workbench.
        if (edition_ == Edition::Bibliothek && token != QStringLiteral("\r\n")) {
            Änderung();
            AktiveEingabe = nullptr;
            TabSprung(token == QStringLiteral("{Tab}") ? tabReihenfolge_ : -tabReihenfolge_);
            return;
        }
        Weitergeben();
        Änderung();
        if (token == QStringLiteral("\r\n")) {
            if (AktiveEingabe == this)
                AktiveEingabe = nullptr;
            ReturnGedrückt();
        } else {
            TabBewegen(token == QStringLiteral("{Tab}"));
        }
        return;
    }
    if (token == QStringLiteral("{Esc}")) {
        // Esc does not commit: wert_ stays as it was, and the idle display shows it again.
        bearbeitenBeenden();
        markiert_ = false;
        Anzeigen();
        AktiveEingabe = nullptr;
        return;
    }
    // A lower-case key name moves the caret. The upper-case name extends the selection.
    if (token == QStringLiteral("{Left}") || token == QStringLiteral("{LEFT}"))
        schreibmarkeSetzen(schreibmarke_ - 1, token == QStringLiteral("{LEFT}"));
    else if (token == QStringLiteral("{Right}") || token == QStringLiteral("{RIGHT}"))
        schreibmarkeSetzen(schreibmarke_ + 1, token == QStringLiteral("{RIGHT}"));
    else if (token == QStringLiteral("{Home}") || token == QStringLiteral("{HOME}"))
        schreibmarkeSetzen(1, token == QStringLiteral("{HOME}"));
    else if (token == QStringLiteral("{End}") || token == QStringLiteral("{END}"))
        schreibmarkeSetzen(länge - 1, token == QStringLiteral("{END}"));
    else if (token == QStringLiteral("{BackSpace}")) {
        if (markiert_) {
            markierungLöschen();
        } else if (schreibmarke_ > 1) {
            bearbeitungstext_.remove(schreibmarke_ - 1, 1);
            --schreibmarke_;
        }
    } else if (token == QStringLiteral("{Delete}")) {
        if (markiert_)
            markierungLöschen();
        else if (schreibmarke_ < länge - 1)
            bearbeitungstext_.remove(schreibmarke_, 1);
    } else if (const QChar z = token.size() == 1 ? zeichenAnnehmen(token.front()) : QChar(); !z.isNull()) {
        if (markiert_)
            markierungLöschen();
        // The limit counts the pad spaces. At the limit the character is dropped, although a
        // selection has already been deleted.
        if (bearbeitungstext_.size() < HöchstLänge) {
            bearbeitungstext_.insert(schreibmarke_, z);
            ++schreibmarke_;
        }
    } else {
        // Unhandled tokens return without redrawing.
        return;
    }
    Anzeigen();
}

} // namespace Applikation
