#pragma once
// The same rule as ClassSingleton: a plain object created on first use and kept for the process.

#include "foundation/singleton/ClassSingleton.h"

template <class T>
using Singleton = ClassSingleton<T>;
