#pragma once
#include <QString>

namespace modINICheck {

// The one-time copy of the data folder: when the folder `name` in the user's application-data folder
// does not exist and one of that name exists in the user's preferences folder, the older one is
// copied there with everything it holds. The copy is made in a temporary sibling and renamed into
// place, and symbolic links inside it are copied as links, never followed; a copy that fails leaves
// nothing behind. Every failure is dropped without a word.
void CheckINILocation(const QString& name);

} // namespace modINICheck
