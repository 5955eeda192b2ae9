#pragma once

// How long a test waits for an object a screen makes in its own time (the delegate of a row
// the model already holds, a pushed page, a loader's item, a popup's content), or for what a
// reply of the fake backend sets off: long, as the time only counts when it never comes, and a
// loaded machine takes seconds. QtTest's own default (5 s for qWaitFor and the QTRY_ macros) is
// too short there.
inline constexpr int appearLimitMs = 30000;
