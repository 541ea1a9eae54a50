#pragma once
// Background music through Qt Multimedia: one QMediaPlayer with its QAudioOutput. Making the player
// takes a noticeable time, so it is made on the first play, a moment after that call returns, off the
// start-up path; without a sound device none is made and the music stays silent, with no error.

#include <QString>

namespace MusicOutput {

// Plays the file once from its start, replacing what played before.
void play(const QString& file);
void stop();

} // namespace MusicOutput
