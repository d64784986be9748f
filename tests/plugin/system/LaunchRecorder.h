// How launch-recorder.exe tells that it was started: it sends its file name and parameters, separated by a bar,
// in WM_SETTEXT to the window of this class, and then posts WM_APP to it with its process id as wParam and the show
// command that it was started with as lParam.
#pragma once

inline constexpr char kLaunchWitnessClass[] = "VexoAudioLaunchWitness";
