// The tests of Qt Core code: their common headers and Qt Test's, parsed once per build.
#include "core.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
