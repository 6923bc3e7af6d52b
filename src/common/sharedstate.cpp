/*
 * Gives every caller the same SharedState, built on first use and kept for the run.
 */
#include "common/sharedstate.h"

SharedState &Shared()
{
    static SharedState state;
    return state;
}
