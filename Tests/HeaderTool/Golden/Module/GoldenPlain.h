#pragma once

// A header of the module without markers: it still gets its (empty) generated header, and no registration.

struct FGoldenPlainHelper
{
	int Value = 0;
};
