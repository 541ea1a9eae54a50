#include "app/HighScoreTable.h"

#include <QXmlStreamReader>

namespace HighScoreTable {
namespace {

QDomNode fieldNode(const QDomDocument& doc, int entry, Field f)
{
    return doc.documentElement().childNodes().at(entry).childNodes().at(int(f));
}

} // namespace

QString defaultText()
{
    QString text = QStringLiteral("<HighScores>");
    for (int i = 0; i < kEntries; ++i)
        text += QStringLiteral("<List><Name>Unknown</Name><Score>%1</Score><Date>None</Date></List>")
                    .arg(5000 - 500 * i);
    return text + QStringLiteral("</HighScores>");
}

QDomDocument defaultTable()
{
    QDomDocument doc;
    doc.setContent(defaultText());
    return doc;
}

bool readableByPosition(const QDomDocument& doc)
{
    const QDomNodeList entries = doc.documentElement().childNodes();
    if (entries.size() != kEntries)
        return false;
    for (int i = 0; i < kEntries; ++i) {
        const QDomNodeList fields = entries.at(i).childNodes();
        if (!entries.at(i).isElement() || fields.size() != 3)
            return false;
        for (int f = 0; f < 3; ++f)
            if (!fields.at(f).isElement())
                return false;
    }
    return true;
}

bool fitsTableShape(const QByteArray& text)
{
    constexpr int kLevels = 3;   // the root, an entry, a field
    constexpr int kElements = 1 + kEntries * (1 + 3);
    QXmlStreamReader reader(text);
    // As the document parser reads a table: prefixes need no declaration.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    int elements = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && (++depth > kLevels || ++elements > kElements))
            return false;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return !reader.hasError();
}

std::optional<QDomDocument> fromText(const QByteArray& text)
{
    // Building a document costs time in its depth, so a deep or huge one is refused before that.
    if (!fitsTableShape(text))
        return std::nullopt;
    QDomDocument doc;
    if (!doc.setContent(text) || !readableByPosition(doc))
        return std::nullopt;
    // A save writes UTF-8; a kept declaration naming another encoding would garble the names on the
    // next read.
    const QDomNode first = doc.firstChild();
    if (first.isProcessingInstruction() && first.toProcessingInstruction().target() == QLatin1String("xml"))
        doc.removeChild(first);
    return doc;
}

QByteArray toText(const QDomDocument& doc)
{
    return doc.toString(-1).toUtf8();
}

QString field(const QDomDocument& doc, int entry, Field f)
{
    return fieldNode(doc, entry, f).firstChild().nodeValue();
}

void setField(QDomDocument& doc, int entry, Field f, const QString& text)
{
    QDomNode node = fieldNode(doc, entry, f);
    if (node.isNull())
        return;
    QDomNode first = node.firstChild();
    if (first.isText() || first.isCDATASection())
        first.setNodeValue(text);
    else
        node.insertBefore(doc.createTextNode(text), first);
}

} // namespace HighScoreTable
