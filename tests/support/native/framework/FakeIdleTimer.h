#pragma once

/// How many idle timers are running. They never fire: a test calls `IdleList::onTimer` itself.
int runningIdleTimers();
