/*
 * Gives callers a Criterion by const reference, without passing ownership.
 */
#pragma once

#include "math/Criterion.h"

const Criterion& ChiSquareCriterion();
