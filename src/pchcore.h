// Precompiled header of the layers without widgets (common, data): the Qt headers they use.
#pragma once
#ifdef __cplusplus
#include <QtCore>
#include <QtGui>
#endif
