#pragma once

#include "engine/base/Actor.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Singleton.h"

/// A manager that lives for the whole run: a singleton with routines and the `Start` and `Update` hooks.
template <class T>
class Service : public Actor, public Singleton<T> {
protected:
    Service() { Scheduler::Instance().Add(*this); }
};
