// The notifications as native methods of the host class.
#include <jni.h>

#include "game/host/Notifications.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_ADEnable(JNIEnv*, jclass) {
    ADEnable();
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_ADWatchFinish(JNIEnv*, jclass) {
    ADWatchFinish();
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_ADWatchFailed(JNIEnv*, jclass) {
    ADWatchFailed();
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_PauseNative(JNIEnv*, jclass) {
    PauseNative();
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_ResumeNative(JNIEnv*, jclass) {
    ResumeNative();
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_BackKeyPushed(JNIEnv*, jclass) {
    BackKeyPushed();
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_EveryPlaySupport(JNIEnv*, jclass) {
    EveryPlaySupport();
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_EveryPlayRecordSupport(JNIEnv*, jclass) {
    EveryPlayRecordSupport();
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_SetADHeight(JNIEnv*, jclass, jint height) {
    SetADHeight(height);
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_TakeSnapShot(JNIEnv*, jclass) {
    TakeSnapShot();
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_CloudLoadFinished(JNIEnv*, jclass,
                                                                          jint result) {
    CloudLoadFinished(result);
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_CloudSaveFinished(JNIEnv*, jclass,
                                                                          jint result) {
    CloudSaveFinished(result);
}

}  // extern "C"
