// The tests of widget code: their common headers and Qt Test's, parsed once per build.
#include "widgets.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
