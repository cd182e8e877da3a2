// The boxes over the model view: the error box, the sub-model tree and the references list.
// Each stores the rectangles it drew, where the pointer handling finds them.
#include "library/modeleditor/Bildflaeche.h"
#include "library/modeleditor/mModell.h"
#include "library/modeleditor/sModell.h"
#include "platform/MalerZeichenflaeche.h"

#include <QStringList>
#include <algorithm>

namespace Quindel {

using mModell::Farbe;

namespace {

// Characters start to last (1-based, both included) of the text; empty where the range lies
// outside the text or is empty.
QString abschnitt(const QString& t, qsizetype start, qsizetype länge)
{
    // Qt's mid stops at the end of the text, so only the start is checked here. For "abc", start 2
    // with length 5 gives "bc", while start 0 or start 4 gives an empty string.
    if (start < 1 || start > t.size() || länge <= 0)
        return QString();
    return t.mid(start - 1, länge);
}

} // namespace

void sModell::FehlerlisteZeichnen(Bildfläche& f)
{
    // Berechnung_ is dereferenced without a check, so the calculation must exist before any
    // overlay is drawn.
    const cBerechnung& b = *Berechnung_;
    // The element's own message comes first, then the engine's errors.
    const QString motor = b.AnzahlFehler() < 1 ? QString() : b.FehlerGesamt();
    // When both parts are present they are joined by one space. A message "A" and engine text "B"
    // give "A B".
    const QString T = Meldung_.isEmpty() ? motor : motor.isEmpty() ? Meldung_ : Meldung_ + u' ' + motor;
    if (T.isEmpty()) {
        // With no text the stored box shrinks to the origin. The bounds test in
        // NächstesElementSuchen can then hit only the point (0,0), so no hover flag is raised.
        z_.FehlerfeldLinks = z_.FehlerfeldOben = z_.FehlerfeldRechts = z_.FehlerfeldUnten = 0.0;
        return;
    }
    const double W = f.ScaleWidth();
    const double H = f.ScaleHeight();
    const double h = f.TextHeight(QStringLiteral("abc"));
    // The fill changes while the pointer is over the box. NächstesElementSuchen sets that flag and
    // redraws.
    const QColor füllung = Farbe(z_.ZeigerÜberFehlerliste ? QStringLiteral("cc-anzeige2") : QStringLiteral("cc-markiert"));
    const QColor schwarz(0, 0, 0);

    // Closed state: a strip one text line high shows only the heading. A click on it toggles
    // FehlerlisteOffen in MouseDown.
    if (!z_.FehlerlisteOffen) {
        // The heading: the text up to its first colon, or the element's message as it stands.
        const qsizetype doppelpunkt = T.indexOf(u':');
        // Without an element message the heading is the text before the first colon, trimmed.
        // "Fehler in A: x" gives "Fehler in A"; a text without a colon gives an empty heading.
        QString kopf = !Meldung_.isEmpty() ? Meldung_ : doppelpunkt < 0 ? QString() : T.left(doppelpunkt).trimmed();
        // A trailing dot is dropped so that the Print below adds exactly one.
        if (kopf.endsWith(u'.'))
            kopf.chop(1);
        z_.FehlerfeldLinks = 0.0;
        z_.FehlerfeldRechts = W - 0.02;
        // The box is one line high plus 0.4 of margin and ends 0.02 above the lower edge, across
        // the full width less 0.02.
        z_.FehlerfeldOben = H - h - 0.4;
        z_.FehlerfeldUnten = H - 0.02;
        f.BoxGefüllt(z_.FehlerfeldLinks, z_.FehlerfeldOben, z_.FehlerfeldRechts, z_.FehlerfeldUnten, füllung);
        f.Box(z_.FehlerfeldLinks, z_.FehlerfeldOben, z_.FehlerfeldRechts, z_.FehlerfeldUnten, Farbe(QStringLiteral("cc-rahmen1")));
        f.setForeColor(schwarz);
        f.setFontUnderline(true);
        f.CurrentX = 0.2;
        f.CurrentY = H - h - 0.2;
        f.Print(kopf + u'.');
        f.setFontUnderline(false);
        return;
    }

    // Candidate lines are measured on the visible surface in its own (default) font.
    QImage messbild(1, 1, QImage::Format_RGB32);
    // Widths are taken from a separate painter on a one-pixel image. Nothing drawn there is ever
    // shown.
    Plattform::MalerZeichenfläche messer(messbild);
    messer.setMaßstab(Plattform::Zeichenfläche::Maßstab::Zentimeter);

    // Split into lines. The ranges are held inside the text: a word wider than the box would
    // otherwise ask for a negative length.
    QStringList zeilen;
    const qsizetype L = T.size();
    // letzte holds the 1-based position of the last space or colon seen, and start is the first
    // character of the current line. Each candidate runs from start to letzte.
    qsizetype letzte = 0;
    qsizetype start = 1;
    for (qsizetype j = 1; j <= L; ++j) {
        const QChar c = T[j - 1];
        if (c == u' ' || c == u':')
            letzte = j;
        const QString kandidat = abschnitt(T, start, letzte - start + 1).trimmed();
        const bool passt = W - 0.4 >= messer.textBreite(kandidat);
        // A colon always ends a line, and so does a candidate wider than W - 0.4 (0.2 of margin on
        // each side). In "ab: cd" the colon at position 3 closes the line "ab:", and the next line
        // starts at position 4.
        if (c == u':' || !passt) {
            zeilen.append(kandidat);
            start = letzte + 1;
            letzte = start + 1;
        } else if (j == L) {
            zeilen.append(abschnitt(T, start, L - start).trimmed());
        }
    }

    const qsizetype i = zeilen.size();
    z_.FehlerfeldLinks = 0.0;
    z_.FehlerfeldRechts = W - 0.02;
    // The box grows upward by h per line, so its bottom edge stays fixed at H - 0.02.
    z_.FehlerfeldOben = H - static_cast<double>(i) * h - 0.4;
    z_.FehlerfeldUnten = H - 0.02;
    f.BoxGefüllt(z_.FehlerfeldLinks, z_.FehlerfeldOben, z_.FehlerfeldRechts, z_.FehlerfeldUnten, füllung);
    f.Box(z_.FehlerfeldLinks, z_.FehlerfeldOben, z_.FehlerfeldRechts, z_.FehlerfeldUnten, Farbe(QStringLiteral("cc-rahmen1")));
    f.setForeColor(Farbe(QStringLiteral("Schwarz")));
    // One single-character string is reused for every printed character.
    QString zeichen(1, QChar());
    for (qsizetype j = 1; j <= i; ++j) {
        const QString& zeile = zeilen[j - 1];
        // Lines other than the first and the last are stretched to the full width by the factor c.
        // With a natural width of 8 and W - 0.4 = 12, c is 1.5, and each character starts at 0.2 +
        // 1.5 × the width of the text before it. A zero-width line keeps c = 1.
        double c = 1.0;
        if (j != 1 && j != i) {
            const double breite = f.TextWidth(zeile);
            if (breite > 0.0)
                c = (W - 0.4) / breite;
        }
        // Only the first line, the heading, is underlined.
        f.setFontUnderline(j == 1);
        for (qsizetype k = 1; k <= zeile.size(); ++k) {
            f.CurrentY = H - static_cast<double>(i - j + 1) * h - 0.2;
            const QChar z = zeile[k - 1];
            // A backtick switches to blue, '>' to red, and '<' or U+00B4 back to black. These
            // characters are not printed, but their width still counts, because each x comes from
            // the whole prefix zeile.left(k - 1).
            if (z == u'`') {
                f.setForeColor(Farbe(QStringLiteral("MittelBlau")));
            } else if (z == u'>') {
                f.setForeColor(Farbe(QStringLiteral("MittelRot")));
            } else if (z == u'<' || z == QChar(0x00B4)) {
                f.setForeColor(Farbe(QStringLiteral("Schwarz")));
            } else {
                f.CurrentX = 0.2 + c * f.TextWidth(zeile.left(k - 1));
                zeichen[0] = z;
                f.Print(zeichen);
            }
        }
    }
    f.setFontUnderline(false);
    f.setFontItalic(false);
}

void sModell::ModellbaumZeichnen(Bildfläche& f)
{
    // This uses the same condition as the tree hit tests in MouseDown and NächstesElementSuchen.
    // The tree is only drawn when both hold.
    if (!z_.BaumZeigen || Benutzerleiste_ < 2)
        return;
    const cBerechnung& b = *Berechnung_;
    const short N = b.AnzahlModellBaumEinträge();
    const QString& aktuell = b.AktuellesTeilModell();
    // The arrays are 1-based like the engine's entry numbers, and index 0 stays unused.
    std::vector<QString> namen(static_cast<std::size_t>(N) + 1);
    std::vector<int> tiefe(static_cast<std::size_t>(N) + 1);
    double Htot = 0.0;
    double Wmax = 0.0;
    // The first pass only measures. Each entry adds its height, and its width counts 0.24 per
    // depth level of indent. The highlighted entry is measured in bold because it is drawn in
    // bold.
    for (int i = 1; i <= N; ++i) {
        namen[i] = b.ModellBaumName(i);
        tiefe[i] = b.ModellBaumTiefe(i);
        f.setFontBold(namen[i] == z_.BaumHervorgehoben);
        Htot += f.TextHeight(namen[i]);
        Wmax = std::max(Wmax, tiefe[i] * 0.24 + f.TextWidth(namen[i]));
    }
    f.setFontBold(false);
    const QColor rahmen = Farbe(QStringLiteral("cc-rahmen1"));
    // The tree box sits at the top-left corner, 0.2 wider and 0.1 taller than its content.
    f.BoxGefüllt(0.0, 0.0, Wmax + 0.2, Htot + 0.1, Farbe(QStringLiteral("cc-anzeige2")));
    f.Box(0.0, 0.0, Wmax + 0.2, Htot + 0.1, rahmen);
    f.setForeColor(Farbe(QStringLiteral("Schwarz")));
    // There is one hit rectangle per entry, with entry i stored at index i - 1. A negative count
    // yields an empty list.
    z_.BaumFelder.assign(static_cast<std::size_t>(std::max<short>(N, 0)), Feld{});

    std::vector<double> xs(static_cast<std::size_t>(N) + 1), ms(static_cast<std::size_t>(N) + 1);
    // Each entry gets a 0.16 square at its connector point. The square is filled with the frame
    // colour for the current sub-model and with the background colour for all others.
    auto quadrat = [&](int k) {
        const double x = xs[k];
        const double m = ms[k];
        const QColor füllung = namen[k] == aktuell ? rahmen : Farbe(QStringLiteral("cc-hintergrund"));
        f.BoxGefüllt(x - 0.08, m - 0.08, x + 0.08, m + 0.08, füllung);
        f.Box(x - 0.08, m - 0.08, x + 0.08, m + 0.08, rahmen);
    };
    double y = 0.0;
    for (int i = 1; i <= N; ++i) {
        const QString& ni = namen[i];
        const int di = tiefe[i];
        f.setFontBold(ni == z_.BaumHervorgehoben);
        f.setFontUnderline(ni == aktuell);
        f.CurrentX = di * 0.24 + 0.1;
        f.CurrentY = y + 0.05;
        f.Print(ni);
        f.setForeColor(rahmen);
        const double th = f.TextHeight(ni);
        // The connector point lies half an indent left of the entry's indent. At depth 2 it sits
        // at x 0.41, while the text starts at 0.58.
        xs[i] = (di - 0.5) * 0.24 + 0.05;
        ms[i] = y + 0.05 + th / 2;
        if (i > 1) {
            // If the previous entry is shallower, this entry is its child and the stub runs back
            // to the parent's point. Otherwise it runs one indent to the left. From depth 1 (x
            // 0.17) to depth 2 (x 0.41), the stub spans 0.41 to 0.17.
            const double xEnde = tiefe[i - 1] < di ? xs[i - 1] : xs[i] - 0.24;
            f.Line(xs[i], ms[i], xEnde, ms[i]);
            double bis = ms[i - 1];
            // After deeper entries, the vertical line skips them back to the nearest earlier entry
            // no deeper than this one. That entry's middle comes from its rectangle, which was
            // already stored because k < i.
            if (tiefe[i - 1] > di) {
                int k = i - 1;
                while (k > 1 && tiefe[k] > di)
                    --k;
                bis = z_.BaumFelder[static_cast<std::size_t>(k - 1)].oben + f.TextHeight(namen[k]) / 2;
            }
            f.Line(xEnde, ms[i], xEnde, bis);
        }
        f.setForeColor(QColor(0, 0, 0));
        // Each square is drawn one step late, after the next entry's lines, so it covers their
        // ends. The last entry's square is drawn right away.
        if (i > 1)
            quadrat(i - 1);
        if (i == N)
            quadrat(i);
        // Each row's hit rectangle spans the full box width, not just its text.
        z_.BaumFelder[static_cast<std::size_t>(i - 1)] = Feld{y, y + th, 0.05, Wmax + 0.1};
        y += th;
    }
    // The font is reset to the size StrukturZeichnen set, so the overlays drawn later start from
    // the same state.
    f.setFontSize(7.0 * ZeichenGröße_);
    f.setFontBold(false);
    f.setFontUnderline(false);
    f.setForeColor(QColor(0, 0, 0));
}

void sModell::VerweislisteZeichnen(Bildfläche& f)
{
    // State 20 is entered only by VerweisFolgen, for a quantity with more than one link.
    if (z_.Interaktionszustand != 20)
        return;
    const cBerechnung& b = *Berechnung_;
    const short q = static_cast<short>(z_.VerweisGröße);
    const short K = std::max<short>(b.GrößeAnzahlExterneLinks(q), 0);
    const double cx = b.SymbolXN(q);
    const double cy = b.SymbolYN(q);
    // Row 0 is the heading. Rows 1 to K hold one link each, as "quantity > model".
    QStringList zeilen{QStringLiteral("Verweise aus ") + b.Namen(q) + u':'};
    for (int k = 1; k <= K; ++k)
        zeilen.append(b.GrößenLinkGrößenName(q, k) + QStringLiteral(" > ") + b.GrößenLinkModellName(q, k));
    // The rectangles are indexed like the rows. NächstesElementSuchen only tests from 1 up, so the
    // heading can never be highlighted.
    z_.VerweisFelder.assign(static_cast<std::size_t>(K) + 1, Feld{});
    double Htot = 0.0;
    double Wmax = 0.0;
    for (int k = 0; k <= K; ++k) {
        f.setFontBold(k == z_.VerweisHervorgehoben);
        Htot += f.TextHeight(zeilen[k]);
        Wmax = std::max(Wmax, f.TextWidth(zeilen[k]));
    }
    f.setFontBold(false);
    // The box is centred on the quantity's symbol coordinates, with 0.05 of margin around the
    // widest row.
    const double links = cx - Wmax / 2 - 0.05;
    const double rechts = cx + Wmax / 2 + 0.05;
    f.BoxGefüllt(links, cy - Htot / 2 - 0.05, rechts, cy + Htot / 2 + 0.05, Farbe(QStringLiteral("cc-anzeige1")));
    f.Box(links, cy - Htot / 2 - 0.05, rechts, cy + Htot / 2 + 0.05, Farbe(QStringLiteral("cc-rahmen1")));
    f.setForeColor(Farbe(QStringLiteral("Schwarz")));
    double y = cy - Htot / 2;
    for (int k = 0; k <= K; ++k) {
        // The heading is never bold, even when the index matches.
        f.setFontBold(k == z_.VerweisHervorgehoben && k > 0);
        const double w = f.TextWidth(zeilen[k]);
        const double th = f.TextHeight(zeilen[k]);
        f.CurrentX = cx - w / 2;
        f.CurrentY = y;
        f.Print(zeilen[k]);
        // Rows are hit-tested over the full box width.
        z_.VerweisFelder[static_cast<std::size_t>(k)] = Feld{y, y + th, links, rechts};
        y += th;
    }
    f.setFontSize(7.0 * ZeichenGröße_);
    f.setFontBold(false);
    f.setFontUnderline(false);
    f.setForeColor(QColor(0, 0, 0));
}

} // namespace Quindel
