#pragma once

// The clocks the benchmarks read and the median they report.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

/** Wall-clock seconds, for a frame's length and its split. */
inline double NowSeconds()
{
	return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/** The calling thread's CPU time in seconds. */
inline double ThreadSeconds()
{
	timespec Now;
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
	return double(Now.tv_sec) + double(Now.tv_nsec) * 1.e-9;
}

/** The median of the values (the upper one of an even count). */
inline double MedianOf(std::vector<double> Values)
{
	std::nth_element(Values.begin(), Values.begin() + Values.size() / 2, Values.end());
	return Values[Values.size() / 2];
}
