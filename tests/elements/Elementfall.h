#pragma once
// Fixture for the element tests that connect the elements' services by hand: every test starts
// with the distinct test colours and ends with the services and the settings at their defaults.
#include "ElementTestHilfen.h"

#include "elements/Elementdienste.h"
#include "stores/mDefinitionen.h"

#include <gtest/gtest.h>

namespace ElementTest {

class Elementfall : public ::testing::Test {
protected:
    void SetUp() override { testFarbenSetzen(); }
    void TearDown() override
    {
        Applikation::Elementdienste::zurücksetzen();
        Applikation::mDefinitionen::zurücksetzen();
    }
};

} // namespace ElementTest
