#include <cstdio>

#include "fixture.h"

int main(int count, char** arguments) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const standin::Apartment apartment;
    if (count == 2 && arguments[1] == std::string_view("--record-forever")) driver::RecordForever();
    testing::InitGoogleTest(&count, arguments);
    const int failed = RUN_ALL_TESTS();
    // A filter that matches nothing must not pass for a success.
    return failed || testing::UnitTest::GetInstance()->test_to_run_count() == 0;
}
