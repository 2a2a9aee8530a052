// The user's language as a column of a test's data table. Declared once for the whole program:
// its test files are compiled several to a unit.
#pragma once

#include <QMetaType>

#include "translation.h"

Q_DECLARE_METATYPE(verolune::design::Language)
