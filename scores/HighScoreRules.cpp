#include "scores/HighScoreRules.h"

#include <QList>

namespace highscores {
namespace {

QDomNode fieldNode(const QDomDocument& table, int entry, int field)
{
    const QDomElement root = table.documentElement();
    if (root.isNull())
        return {};
    const QDomNodeList entries = root.childNodes();
    if (entry < 0 || entry >= entries.size())
        return {};
    const QDomNodeList fields = entries.at(entry).childNodes();
    if (field < 0 || field >= fields.size())
        return {};
    return fields.at(field);
}

void setField(const QDomDocument& table, int entry, int field, const QString& text)
{
    QDomNode node = fieldNode(table, entry, field);
    QDomNode textNode = node.firstChild();
    if (textNode.isNull()) {
        // An empty element (<Name/>) gets its text node now.
        QDomDocument doc = node.ownerDocument();
        node.appendChild(doc.createTextNode(text));
    } else {
        textNode.setNodeValue(text);
    }
}

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

QString field(const QDomDocument& table, int entry, int f)
{
    return fieldNode(table, entry, f).firstChild().nodeValue();
}

int findPlace(const QDomDocument& table, qint64 score)
{
    int place = -1;
    for (int n = kEntries - 1; n >= 0; --n) {
        const double v = field(table, n, 1).toDouble();
        if (double(score) > v)
            place = n;
    }
    return place;
}

bool hasTableShape(const QDomDocument& table)
{
    const QDomElement root = table.documentElement();
    if (root.isNull() || root.childNodes().size() != kEntries)
        return false;
    for (int i = 0; i < kEntries; ++i) {
        const QDomNode entry = root.childNodes().at(i);
        if (!entry.isElement() || entry.childNodes().size() != 3)
            return false;
        for (int f = 0; f < 3; ++f) {
            const QDomNode fieldNode = entry.childNodes().at(f);
            if (!fieldNode.isElement() || fieldNode.childNodes().size() > 1)
                return false;
            if (fieldNode.hasChildNodes() && !fieldNode.firstChild().isText())
                return false;
        }
    }
    return true;
}

QString cleanName(const QString& typed)
{
    QString out;
    out.reserve(typed.size());
    for (char32_t c : typed.toUcs4()) {
        if (c == '\n' || c == '\r' || c == '\t')
            out += QLatin1Char(' ');
        else if (isXmlChar(c))
            out += QString::fromUcs4(&c, 1);
    }
    return out.trimmed();
}

bool insertEntry(QDomDocument& table, int place, const QString& name, qint64 score, const QString& date)
{
    if (place < 0 || place >= kEntries || !hasTableShape(table))
        return false;
    for (int i = kEntries - 1; i > place; --i)
        for (int f = 0; f < 3; ++f)
            setField(table, i, f, field(table, i - 1, f));
    setField(table, place, 0, name);
    setField(table, place, 1, QString::number(score));
    setField(table, place, 2, date);
    return true;
}

QByteArray spellingSettingsText(qint64 levelTime, qint64 record)
{
    return QByteArray::number(levelTime) + ',' + QByteArray::number(record) + ',';
}

} // namespace highscores
