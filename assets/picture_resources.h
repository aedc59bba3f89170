#pragma once

#include <QString>

namespace physics {

// Where the program finds picture N: the JPEG, and beside it the words a screen reader says of it
// (its title and its description, one to a line).
QString pictureResource(int number);
QString pictureWordsResource(int number);

} // namespace physics
