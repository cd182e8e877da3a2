/*
 * Renders pages into an in-memory PDF and writes those bytes through Textdatei, either under the
 * first unused numbered name or over the chosen path. erzeugen() runs once before any name is
 * tried, so a painting failure never touches the disk.
 */
#include "platform/PdfDatei.h"

#include "platform/Textdatei.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>

namespace Plattform::PdfDatei {

QByteArray erzeugen(const Seitenform& form, const Malen& malen)
{
    QByteArray bytes;
    bool gemalt = false;
    {
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter schreiber(&puffer);
        schreiber.setResolution(form.Auflösung);
        schreiber.setPageLayout(form.Layout);
        schreiber.setTitle(form.Titel);
        schreiber.setCreator(form.Ersteller);
        gemalt = malen(schreiber);
    }
    // The document is complete once the painter has ended; a painter that never began leaves
    // no document at all.
    if (!gemalt || !bytes.startsWith("%PDF"))
        return {};
    return bytes;
}

QString nummeriert(const QString& pfad, int nummer)
{
    if (nummer < 2)
        return pfad;
    const QFileInfo info(pfad);
    const QString endung = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // Example: "Bericht.pdf" with 3 gives "Bericht (3).pdf"; a name without a suffix just gets "
    // (3)" appended.
    const QString stamm = pfad.left(pfad.size() - endung.size());
    return stamm + QStringLiteral(" (%1)").arg(nummer) + endung;
}

Ergebnis schreibenNeu(const Seitenform& form, const QString& pfad, const Malen& malen)
{
    const QByteArray bytes = erzeugen(form, malen);
    if (bytes.isEmpty())
        return {Ausgang::NichtGemalt, pfad, {}};
    // Number 1 is the plain path, so "Name (2).pdf" is the first alternative.
    for (int nummer = 1; nummer <= HöchsteNummer; ++nummer) {
        const QString name = nummeriert(pfad, nummer);
        bool vorhanden = false;
        const QString grund = Textdatei::schreibenNeu(name, bytes, &vorhanden);
        if (grund.isEmpty())
            return {Ausgang::Geschrieben, name, {}};
        // Only a name that is already taken moves the search on to the next number. Any other
        // failure is reported at once for the name that failed.
        if (!vorhanden)
            return {Ausgang::NichtGeschrieben, name, grund};
    }
    return {Ausgang::KeinNameFrei, pfad, {}};
}

Ergebnis schreibenErsetzen(const Seitenform& form, const QString& pfad, const Malen& malen)
{
    const QByteArray bytes = erzeugen(form, malen);
    if (bytes.isEmpty())
        return {Ausgang::NichtGemalt, pfad, {}};
    const QString grund = Textdatei::schreibenBytes(pfad, bytes);
    return {grund.isEmpty() ? Ausgang::Geschrieben : Ausgang::NichtGeschrieben, pfad, grund};
}

} // namespace Plattform::PdfDatei
