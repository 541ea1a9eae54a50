#pragma once
// A high-score table: an XML document whose root holds ten entries, best first, each holding three
// fields (name, score, date). Everything reads and writes it by position, never by element name.

#include <QDomDocument>
#include <QString>
#include <optional>

namespace HighScoreTable {

constexpr int kEntries = 10;
enum Field { Name = 0, Score = 1, Date = 2 };

// "<HighScores>" + ten "<List><Name>Unknown</Name><Score>5000..500</Score><Date>None</Date></List>"
// + "</HighScores>", without declaration, line end or white space.
QString defaultText();
QDomDocument defaultTable();

// Whether a document can be read by position: a document element with ten child nodes, each an
// element with three child nodes that are elements.
bool readableByPosition(const QDomDocument& doc);
// Whether a stored text keeps within what a table can be while it is streamed: elements no deeper
// than an entry's fields and no more of them than ten entries hold, and well-formed.
bool fitsTableShape(const QByteArray& text);
// The document a stored text gives; nullopt when the text does not fit a table's shape, does not
// parse or cannot be read by position.
std::optional<QDomDocument> fromText(const QByteArray& text);
// The serialised text as it is stored: no indentation, no declaration of its own.
QByteArray toText(const QDomDocument& doc);

// A field's text (the value of the field element's first child node); empty when there is none.
QString field(const QDomDocument& doc, int entry, Field f);
// Sets a field's text in place, adding the text node an empty element lacks.
void setField(QDomDocument& doc, int entry, Field f, const QString& text);

} // namespace HighScoreTable
