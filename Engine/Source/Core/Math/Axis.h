#pragma once

// The three axes of a coordinate frame, as matrix and transform axis queries name them.

namespace EAxis
{
	enum Type
	{
		None,
		X,
		Y,
		Z,
	};
}
