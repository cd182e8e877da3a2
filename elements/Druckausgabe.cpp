/*
 * Turns a QPrinter's settings into the page form the PDF writers need and sends a printout either
 * onto the printer or through those writers. aufDrucker decides between the two paths by the
 * printer's output format and file name, inNeueDatei always takes the path that never replaces a
 * file, and fehlerText turns a failed Ergebnis into the text shown to the user.
 */
#include "elements/Druckausgabe.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

namespace Applikation::Druckausgabe {

using Plattform::PdfDatei::Ausgang;
using Plattform::PdfDatei::Ergebnis;

Plattform::PdfDatei::Seitenform seitenform(const QPrinter& drucker)
{
    return {drucker.pageLayout(), drucker.resolution(), drucker.docName(), drucker.creator()};
}

Ergebnis aufDrucker(QPrinter& drucker, const Plattform::PdfDatei::Malen& malen)
{
    // A PDF printer without a file name falls through and is painted on like any other printer.
    if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty())
        return Plattform::PdfDatei::schreibenErsetzen(seitenform(drucker), drucker.outputFileName(), malen);
    // File and reason stay empty here: the result only tells whether malen reported that it
    // painted.
    return {malen(drucker) ? Ausgang::Geschrieben : Ausgang::NichtGemalt, {}, {}};
}

Ergebnis inNeueDatei(const QPrinter& drucker, const QString& pfad, const Plattform::PdfDatei::Malen& malen)
{
    return Plattform::PdfDatei::schreibenNeu(seitenform(drucker), pfad, malen);
}

QString fehlerText(const QString& was, const Ergebnis& ergebnis)
{
    // Line by line: a window cuts a line wider than the screen, and the path and the reason are
    // what the user must read.
    const QString datei = QDir::toNativeSeparators(ergebnis.Datei);
    // The message gives the range of taken names, from the file's own name to the name numbered
    // with HöchsteNummer.
    if (ergebnis.ausgang == Ausgang::KeinNameFrei) {
        const QFileInfo info(ergebnis.Datei);
        return was + QStringLiteral(" konnte nicht gespeichert werden:\nIm Ordner '")
               + QDir::toNativeSeparators(info.absolutePath()) + QStringLiteral("' sind die Namen\n'") + info.fileName()
               + QStringLiteral("' bis '")
               + QFileInfo(Plattform::PdfDatei::nummeriert(ergebnis.Datei, Plattform::PdfDatei::HöchsteNummer)).fileName()
               + QStringLiteral("' alle vergeben.\nBitte löschen oder verschieben Sie einige dieser Dateien.");
    }
    const QString text = was + QStringLiteral(" konnte nicht in die Datei\n'") + datei + QStringLiteral("' geschrieben werden.");
    // The system's reason gets its own line and is left out when it is empty.
    return ergebnis.Grund.isEmpty() ? text : text + u'\n' + ergebnis.Grund;
}

} // namespace Applikation::Druckausgabe
