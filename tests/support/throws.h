/*
 * Defines one test macro that wraps a statement in try/catch and reports through GoogleTest's
 * non-fatal checks, so a failure is recorded and the test goes on.
 */
#pragma once
// EXPECT_THROW_WITH(statement, Exception, text): the statement throws that
// exception and its what() contains text. Fails when nothing is thrown.

#include <string>

#include <gtest/gtest.h>

// The do/while(false) wrapper makes the macro a single statement that needs a trailing semicolon.
// An exception of any other type is not caught and leaves the macro. thrown_ stays false only when
// the statement completes without throwing. text may be anything std::string::find accepts.
#define EXPECT_THROW_WITH(statement, Exception, text)                                                                  \
    do {                                                                                                               \
        bool thrown_ = false;                                                                                          \
        try {                                                                                                          \
            statement;                                                                                                 \
        } catch (const Exception& e_) {                                                                                \
            thrown_ = true;                                                                                            \
            EXPECT_NE(std::string(e_.what()).find(text), std::string::npos) << e_.what();                              \
        }                                                                                                              \
        EXPECT_TRUE(thrown_) << #statement " threw no " #Exception;                                                    \
    } while (false)
