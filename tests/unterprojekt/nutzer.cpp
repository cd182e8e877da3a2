// A consumer of the core library: reads a configuration's lines from text.
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"
#include "workbench/mKonfigurationFormat.h"

int main()
{
    const QStringList zeilen = Plattform::Textdatei::zeilenAusBytes("Rand = 150\r\n");
    const auto sw = Applikation::mKonfiguration::schlüsselZeile(zeilen.value(0));
    return sw && Plattform::CDbl(sw->wert) == 150.0 ? 0 : 1;
}
